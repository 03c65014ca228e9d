#include <windows.h>

#include "fileops/windows/win_path.h"

namespace corvane::fileops::windows {

namespace {

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";

bool starts_with(const std::wstring& text, std::wstring_view start) {
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

std::wstring long_path(const std::filesystem::path& path) {
    const std::wstring& given = path.native();
    if (starts_with(given, kPrefix) || starts_with(given, L"\\\\.\\")) {
        return given;
    }
    const DWORD size = ::GetFullPathNameW(given.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return given; // the call that uses it reports the failure
    }
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(given.c_str(), size, full.data(), nullptr);
    full.resize(length);
    if (starts_with(full, L"\\\\")) {
        return std::wstring(kUncPrefix) + full.substr(2);
    }
    return std::wstring(kPrefix) + full;
}

std::filesystem::path user_path(const std::wstring& path) {
    if (starts_with(path, kUncPrefix)) {
        return L"\\\\" + path.substr(kUncPrefix.size());
    }
    if (starts_with(path, kPrefix)) {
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
