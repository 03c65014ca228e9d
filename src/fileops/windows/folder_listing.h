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

// Looks at the entry at `path` itself as a listing shows it, never following a link.
std::error_code look_at(const std::wstring& path, WIN32_FIND_DATAW& entry);

// Whether an entry with these attributes and reparse tag stands for another place: a
// symbolic link, a junction, or a reparse point whose kind the system does not say
// (as Wine shows a Unix link). Reparse points that only change how data is stored
// (compression, deduplication, cloud files) are ordinary files and folders.
inline bool is_link(DWORD attributes, DWORD tag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (tag == 0 || IsReparseTagNameSurrogate(tag));
}

inline bool is_link(const WIN32_FIND_DATAW& entry) {
    return is_link(entry.dwFileAttributes, entry.dwReserved0);
}

// A real folder: one to descend into. A link never is.
inline bool is_real_folder(const WIN32_FIND_DATAW& entry) {
    return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && !is_link(entry);
}

} // namespace corvane::fileops::windows
