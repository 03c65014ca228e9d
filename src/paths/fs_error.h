#pragma once

#include <QString>
#include <filesystem>
#include <system_error>

namespace corvane {

// The operating system's description of a failure, followed by the path it concerns.
QString describe_error(const std::error_code& error, const std::filesystem::path& path);

// Same, from an errno value.
QString describe_errno(int error_number, const std::filesystem::path& path);

} // namespace corvane
