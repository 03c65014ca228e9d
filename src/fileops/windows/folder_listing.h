#pragma once

#include <windows.h>

#include <string>
#include <system_error>

namespace corvane::fileops::windows {

// The entries of one folder, "." and ".." left out, read with FindFirstFileExW in
// large batches. Attributes come with each entry, so a walk needs no further call
// to tell folders, files and reparse points (links, junctions) apart.
class FolderListing {
public:
    explicit FolderListing(const std::wstring& folder);
    FolderListing(FolderListing&& other) noexcept;
    FolderListing& operator=(FolderListing&& other) noexcept;
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;
    ~FolderListing();

    // The next entry, or false at the end or on a failure (then error() is set).
    bool next(WIN32_FIND_DATAW& entry);
    const std::error_code& error() const { return error_; }

private:
    void close();

    HANDLE find_ = INVALID_HANDLE_VALUE;
    bool first_pending_ = false;
    WIN32_FIND_DATAW first_{};
    std::error_code error_;
};

inline bool is_reparse_point(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// A real folder: one to descend into. A reparse point never is.
inline bool is_real_folder(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && !is_reparse_point(attributes);
}

} // namespace corvane::fileops::windows
