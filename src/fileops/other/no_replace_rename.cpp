#include "fileops/no_replace_rename.h"

namespace corvane::fileops {

// This system offers no rename that refuses to replace; every move takes the copy
// path, which never replaces either.
std::error_code rename_no_replace(const std::filesystem::path&, const std::filesystem::path&) {
    return std::make_error_code(std::errc::function_not_supported);
}

} // namespace corvane::fileops
