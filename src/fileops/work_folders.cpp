#include "fileops/work_folders.h"

#include "fileops/device_id.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

bool is_work_name(NativeView name) {
    const fs::path::string_type prefix = fs::path(kWorkPrefix).native();
    return name.substr(0, prefix.size()) == prefix;
}

fs::path work_folder_for(const fs::path& holder, std::uint64_t device) {
    const fs::path folder = fs::absolute(holder);
    const fs::path beside = folder.parent_path();
    std::error_code ignored;
    if (beside != folder && device_of(beside, ignored) == device) {
        return beside / kWorkFolderName;
    }
    return folder / kWorkFolderName;
}

} // namespace corvane::fileops
