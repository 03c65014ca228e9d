#pragma once

#include <windows.h>

#include <cstdint>
#include <system_error>
#include <vector>

namespace corvane::fileops::windows {

// The entries of the folder a handle holds, "." and ".." left out, read through that
// handle (GetFileInformationByHandleEx with FileIdBothDirectoryInfo) in large batches,
// never by path. Each comes in a listing's own form, its reparse tag included, so a
// walk tells folders, files and links apart as with FolderListing. The handle must
// outlive the listing.
class HandleListing {
public:
    explicit HandleListing(HANDLE folder) : folder_(folder) {}

    // The next entry, or false at the end or on a failure (then error() is set).
    bool next(WIN32_FIND_DATAW& entry);
    const std::error_code& error() const { return error_; }

private:
    bool read_batch();

    HANDLE folder_;
    std::vector<std::uint64_t> batch_; // aligned as the records in it must be
    std::size_t offset_ = 0;           // of the next record in the batch
    bool in_batch_ = false;
    bool started_ = false;
    bool done_ = false;
    std::error_code error_;
};

} // namespace corvane::fileops::windows
