#include "fileops/entry_names.h"

namespace corvane::fileops {

std::error_code list_entry_names(const std::filesystem::path& folder, NameList& names) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        names.add(entry.path().filename().native());
    }
    return error;
}

} // namespace corvane::fileops
