#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace corvane::fileops::windows {

// The absolute form of `path` with the \\?\ prefix (\\?\UNC\ for a network path),
// which every call takes past 260 characters without any system setting.
std::wstring long_path(const std::filesystem::path& path);

// `path` as the user knows it: a long path without its prefix.
std::filesystem::path user_path(const std::wstring& path);

// `folder` joined with the entry `name`.
std::wstring join(const std::wstring& folder, const wchar_t* name);

// The calling thread's last Win32 error.
std::error_code last_error();

} // namespace corvane::fileops::windows
