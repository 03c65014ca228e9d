#include "fileops/file_steps.h"
#include "fileops/make_folder.h"

namespace corvane::fileops {

// std::filesystem takes every POSIX path as given.
std::error_code make_folder(const std::filesystem::path& path) {
    file_step();
    std::error_code error;
    if (!std::filesystem::create_directory(path, error) && !error) {
        return std::make_error_code(std::errc::file_exists); // a folder was there
    }
    return error;
}

} // namespace corvane::fileops
