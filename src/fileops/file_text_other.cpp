#include "fileops/entry_type.h"
#include "fileops/file_text.h"

#include <fstream>
#include <iterator>

namespace corvane::fileops {

std::error_code read_file_text(const std::filesystem::path& path, std::string& text) {
    if (entry_type(path) != std::filesystem::file_type::regular) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    std::ifstream file(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return file ? std::error_code() : std::make_error_code(std::errc::io_error);
}

} // namespace corvane::fileops
