#include "modlibrary/mod_paths.h"

#include <algorithm>

namespace corvane {

void ModPaths::clear() {
    folders_.clear();
    names_.clear();
}

void ModPaths::add_folder(const std::filesystem::path& folder, const fileops::NameList& names) {
    if (names.empty()) {
        return;
    }
    folders_.push_back({folder, names_.size()});
    for (std::size_t i = 0; i < names.size(); ++i) {
        names_.add(names[i]);
    }
}

std::filesystem::path ModPaths::operator[](std::size_t id) const {
    return folder_of(id) / fileops::NativeString(names_[id]);
}

const std::filesystem::path& ModPaths::folder_of(std::size_t id) const {
    // The last folder whose first identifier is not past `id`.
    const auto folder =
        std::upper_bound(folders_.begin(), folders_.end(), id,
                         [](std::size_t value, const Folder& f) { return value < f.first_id; }) -
        1;
    return folder->path;
}

} // namespace corvane
