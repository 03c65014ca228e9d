#include "modlibrary/mod_listing.h"

#include "paths/path_text.h"

namespace corvane {

void ModListing::clear() {
    paths_.clear();
    rows_.clear();
    enabled_ = 0;
}

void ModListing::add_folder(ModType type, bool enabled, const std::filesystem::path& folder,
                            const fileops::NameList& names) {
    paths_.add_folder(folder, names);
    rows_.insert(rows_.end(), names.size(), ModRow{type, enabled});
    if (enabled) {
        enabled_ += static_cast<int>(names.size());
    }
}

SelectedMod ModListing::selected(std::size_t id) const {
    const ModRow& mod = rows_[id];
    return {id, native_text(paths_.name(id)), mod.type, mod.enabled, paths_[id]};
}

} // namespace corvane
