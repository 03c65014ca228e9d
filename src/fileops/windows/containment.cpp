/*
 * Decides whether a path lies within a folder by comparing the paths the system itself reports,
 * with links resolved, rather than the text given. The folder is resolved directly; the path is
 * first cut back to its nearest existing folder, so a target not yet made can still be judged. The
 * two resolved paths are then compared as a case-insensitive prefix that must end at a separator.
 */
#include <windows.h>

#include "fileops/containment.h"

#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// The path the system itself gives the folder at `path`, links resolved.
std::wstring final_path(const std::wstring& path) {
    // Without FILE_FLAG_OPEN_REPARSE_POINT a link or junction is followed, so the path reported is
    // that of its target.
    const windows::FileHandle folder(::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder) {
        return {};
    }
    std::wstring result(MAX_PATH, L'\0');
    // When the buffer is too small the call returns the size needed including the terminator,
    // otherwise the length without it: a 300-character path first returns 301, the buffer grows to
    // 302, and the second call returns 300, which is kept.
    for (;;) {
        const DWORD length = ::GetFinalPathNameByHandleW(
            folder.get(), result.data(), static_cast<DWORD>(result.size()), FILE_NAME_NORMALIZED);
        if (length == 0) {
            return {};
        }
        if (length < result.size()) {
            result.resize(length);
            return result;
        }
        result.resize(length + 1);
    }
}

bool equal_ignoring_case(const std::wstring& a, const std::wstring& b) {
    return ::CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                  static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

bool lies_within(const fs::path& path, const fs::path& folder) {
    const std::wstring outer = final_path(windows::long_path(folder));
    std::wstring inner = windows::long_path(path);
    DWORD attributes = ::GetFileAttributesW(inner.c_str());
    // A file, or a missing entry, is replaced by the folder above it, one component at a time.
    while (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const std::size_t slash = inner.find_last_of(L'\\');
        // A path with no existing folder left above it is judged outside.
        if (slash == std::wstring::npos || slash < 7) {
            return false;
        }
        inner.resize(slash);
        attributes = ::GetFileAttributesW(inner.c_str());
    }
    inner = final_path(inner);
    // A folder that cannot be resolved contains nothing.
    if (outer.empty() || inner.size() < outer.size() ||
        !equal_ignoring_case(inner.substr(0, outer.size()), outer)) {
        return false;
    }
    // The separator check keeps C:\mods from containing C:\mods2; the folder itself counts as
    // within.
    return inner.size() == outer.size() || inner[outer.size()] == L'\\';
}

} // namespace corvane::fileops
