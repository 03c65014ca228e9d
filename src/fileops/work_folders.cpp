#include "fileops/work_folders.h"

#include "fileops/absolute_path.h"
#include "fileops/device_id.h"

#include <algorithm>

namespace corvane::fileops {

namespace fs = std::filesystem;

bool is_work_name(NativeView name) { return has_prefix(name, kWorkPrefix); }

bool has_prefix(NativeView name, const char* prefix) {
    // The prefixes are ASCII, the same characters in either native form; every listed
    // name is checked, so no string is made for it.
    std::size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        if (i >= name.size() || name[i] != static_cast<NativeView::value_type>(prefix[i])) {
            return false;
        }
    }
    return true;
}

fs::path work_folder_for(const fs::path& holder, std::uint64_t device) {
    const fs::path folder = absolute_path(holder);
    const fs::path beside = folder.parent_path();
    std::error_code ignored;
    if (beside != folder && device_of(beside, ignored) == device) {
        return beside / kWorkFolderName;
    }
    return folder / kWorkFolderName;
}

std::vector<fs::path> work_folders_of(const std::vector<fs::path>& mod_folders) {
    std::vector<fs::path> folders;
    const auto add = [&](const fs::path& folder) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    };
    for (const fs::path& folder : mod_folders) {
        add(folder.parent_path() / kWorkFolderName);
        add(folder / kWorkFolderName);
    }
    return folders;
}

} // namespace corvane::fileops
