#include "fileops/path_checks.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

bool is_separator(fs::path::value_type c) { return c == '/' || c == fs::path::preferred_separator; }

} // namespace

fs::path without_trailing_separators(const fs::path& path) {
    fs::path::string_type text = path.native();
    const std::size_t root = path.root_path().native().size();
    while (text.size() > root && is_separator(text.back())) {
        text.pop_back();
    }
    return text;
}

bool ends_in_dot_entry(const fs::path& path) {
    const fs::path::string_type text = without_trailing_separators(path).native();
    std::size_t start = text.size();
    while (start > 0 && !is_separator(text[start - 1])) {
        --start;
    }
    const fs::path::string_type last = text.substr(start);
    const fs::path::string_type dot(1, '.');
    return last == dot || last == dot + dot;
}

} // namespace corvane::fileops
