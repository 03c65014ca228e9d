#include <windows.h>

#include "fileops/windows/win_path.h"

namespace corvane::fileops::windows {

namespace fs = std::filesystem;

namespace {

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";

bool starts_with(const std::wstring& text, std::wstring_view start) {
    return text.compare(0, start.size(), start) == 0;
}

bool is_drive_letter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// The folder the system resolves `relative_base` against: "." for the working folder,
// "X:" for a drive's working folder, "\" for the working drive's root.
std::wstring full_path_of(const wchar_t* relative_base) {
    const DWORD size = ::GetFullPathNameW(relative_base, 0, nullptr, nullptr);
    std::wstring full(size, L'\0');
    const DWORD length = size ? ::GetFullPathNameW(relative_base, size, full.data(), nullptr) : 0;
    if (length == 0 || length >= size) {
        return {};
    }
    full.resize(length);
    return full;
}

// Drops "." and resolves ".." by name only. Unlike the system's own normalisation it
// keeps every other name as it is: trailing dots and spaces, "...", device names.
std::wstring lexically_normal(const std::wstring& absolute) {
    std::wstring normal = fs::path(absolute).lexically_normal().native();
    const std::size_t root = fs::path(normal).root_path().native().size();
    while (normal.size() > root && normal.back() == L'\\') {
        normal.pop_back();
    }
    return normal;
}

} // namespace

std::wstring long_path(const fs::path& path) {
    std::wstring given = path.native();
    if (starts_with(given, kPrefix) || starts_with(given, L"\\\\.\\")) {
        return given;
    }
    for (wchar_t& c : given) {
        c = c == L'/' ? L'\\' : c;
    }
    if (starts_with(given, L"\\\\?\\") || starts_with(given, L"\\\\.\\")) {
        return given;
    }
    if (starts_with(given, L"\\\\")) {
        return std::wstring(kUncPrefix) + lexically_normal(given).substr(2);
    }
    const bool drive = given.size() >= 2 && is_drive_letter(given[0]) && given[1] == L':';
    if (drive && given.size() >= 3 && given[2] == L'\\') {
        return std::wstring(kPrefix) + lexically_normal(given);
    }
    // Relative to the working folder, to a drive's working folder, or to the working
    // drive's root: only that base is asked of the system.
    std::wstring base;
    std::wstring rest;
    if (drive) {
        base = full_path_of(given.substr(0, 2).c_str());
        rest = given.substr(2);
    } else if (!given.empty() && given[0] == L'\\') {
        base = full_path_of(L"\\");
        rest = given.substr(1);
    } else {
        base = full_path_of(L".");
        rest = given;
    }
    if (base.empty()) {
        return given; // the call that uses it reports the failure
    }
    return long_path(fs::path(rest.empty() ? base : join(base, rest.c_str())));
}

fs::path user_path(const std::wstring& path) {
    if (starts_with(path, kUncPrefix)) {
        return L"\\\\" + path.substr(kUncPrefix.size());
    }
    const bool drive_follows = path.size() >= kPrefix.size() + 3 &&
                               is_drive_letter(path[kPrefix.size()]) &&
                               path[kPrefix.size() + 1] == L':';
    if (starts_with(path, kPrefix) && drive_follows) {
        return path.substr(kPrefix.size());
    }
    return path;
}

std::wstring join(const std::wstring& folder, const wchar_t* name) {
    std::wstring path = folder;
    if (!path.empty() && path.back() != L'\\') {
        path += L'\\';
    }
    return path + name;
}

std::error_code last_error() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

} // namespace corvane::fileops::windows
