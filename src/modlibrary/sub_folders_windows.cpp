#include "modlibrary/mod_scan.h"
#include "paths/fs_error.h"

namespace corvane {

namespace fs = std::filesystem;

std::optional<QString> list_sub_folders(const fs::path& folder, NameList& names) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        std::error_code type_error;
        if (it->is_directory(type_error)) { // follows links and junctions
            names.add(it->path().filename().native());
        }
    }
    if (error) {
        return describe_error(error, folder);
    }
    return std::nullopt;
}

} // namespace corvane
