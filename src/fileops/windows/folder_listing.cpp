/*
 * Lists a folder's entries with FindFirstFileExW. The constructor fetches the first entry and
 * keeps it pending, and next() hands it out before calling FindNextFileW, skipping "." and "..".
 * At the end or on a failure the handle closes, and next() keeps returning false after that.
 */
#include <windows.h>

#include "fileops/windows/folder_listing.h"

#include "fileops/windows/win_path.h"

#include <utility>

namespace corvane::fileops::windows {

namespace {

bool is_dot_or_dot_dot(const wchar_t* name) {
    // The checks stop at the first terminator, so a one-character name is never read past its end.
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

} // namespace

std::error_code look_at(const std::wstring& path, WIN32_FIND_DATAW& entry) {
    const HANDLE find = ::FindFirstFileExW(path.c_str(), FindExInfoBasic, &entry,
                                           FindExSearchNameMatch, nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) {
        return last_error();
    }
    ::FindClose(find);
    return {};
}

FolderListing::FolderListing(const std::wstring& folder) {
    // The "*" pattern matches every entry, "." and ".." included; next() drops those two.
    const std::wstring pattern = join(folder, L"*");
    find_ = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &first_, FindExSearchNameMatch,
                               nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find_ != INVALID_HANDLE_VALUE) {
        first_pending_ = true;
    } else if (::GetLastError() != ERROR_FILE_NOT_FOUND) {
        error_ = last_error(); // a folder without entries is not a failure
    }
}

// The moved-from listing is left with an invalid handle, so its destructor closes nothing.
FolderListing::FolderListing(FolderListing&& other) noexcept
    : find_(std::exchange(other.find_, INVALID_HANDLE_VALUE)), first_pending_(other.first_pending_),
      first_(other.first_), error_(other.error_) {}

FolderListing& FolderListing::operator=(FolderListing&& other) noexcept {
    // Closes this listing's own handle first so that it is not leaked when replaced.
    close();
    find_ = std::exchange(other.find_, INVALID_HANDLE_VALUE);
    first_pending_ = other.first_pending_;
    first_ = other.first_;
    error_ = other.error_;
    return *this;
}

FolderListing::~FolderListing() { close(); }

void FolderListing::close() {
    if (find_ != INVALID_HANDLE_VALUE) {
        ::FindClose(find_);
        find_ = INVALID_HANDLE_VALUE;
    }
}

bool FolderListing::next(WIN32_FIND_DATAW& entry) {
    while (find_ != INVALID_HANDLE_VALUE) {
        if (first_pending_) {
            first_pending_ = false;
            entry = first_;
        } else if (!::FindNextFileW(find_, &entry)) {
            if (::GetLastError() != ERROR_NO_MORE_FILES) {
                error_ = last_error();
            }
            close();
            return false;
        }
        if (!is_dot_or_dot_dot(entry.cFileName)) {
            return true;
        }
    }
    return false;
}

} // namespace corvane::fileops::windows
