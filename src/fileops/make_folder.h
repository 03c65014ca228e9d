#pragma once

#include <filesystem>
#include <system_error>

namespace corvane::fileops {

// Makes the one folder `path`, whose parent must be there: the step through which
// every folder Corvane makes for a mod or a job passes (a file step). On every system
// an entry already at `path` is std::errc::file_exists and a missing parent
// std::errc::no_such_file_or_directory; any other failure keeps the system's error.
// Every name is taken as given (on Windows through the \\?\ form).
std::error_code make_folder(const std::filesystem::path& path);

} // namespace corvane::fileops
