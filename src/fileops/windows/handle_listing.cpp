/*
 * Lists a folder through an open handle with GetFileInformationByHandleEx, filling a 64 KiB buffer
 * per batch and walking its FILE_ID_BOTH_DIR_INFO records by NextEntryOffset. Each record is
 * turned into a WIN32_FIND_DATAW like FolderListing's, so callers can treat both alike. The first
 * request asks for a restart so that the enumeration begins at the folder's first entry.
 */
#include <windows.h>

#include "fileops/windows/handle_listing.h"

#include "fileops/windows/win_path.h"

#include <algorithm>
#include <cstring>

namespace corvane::fileops::windows {

namespace {

FILETIME file_time(const LARGE_INTEGER& time) {
    // LARGE_INTEGER and FILETIME both split a 64-bit count into a low half and a high half, so the
    // parts carry over unchanged.
    return {time.LowPart, static_cast<DWORD>(time.HighPart)};
}

bool is_dot_or_dot_dot(const wchar_t* name, std::size_t length) {
    return (length == 1 && name[0] == L'.') || (length == 2 && name[0] == L'.' && name[1] == L'.');
}

} // namespace

bool HandleListing::read_batch() {
    // 64 KiB held as 8192 uint64_t elements, which keeps the buffer aligned for the records.
    batch_.resize(64 * 1024 / sizeof(std::uint64_t));
    const auto kind = started_ ? FileIdBothDirectoryInfo : FileIdBothDirectoryRestartInfo;
    started_ = true;
    if (::GetFileInformationByHandleEx(folder_, kind, batch_.data(),
                                       static_cast<DWORD>(batch_.size() * sizeof batch_[0]))) {
        offset_ = 0;
        in_batch_ = true;
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_NO_MORE_FILES && error != ERROR_FILE_NOT_FOUND) {
        error_ = last_error(); // a folder without entries is not a failure
    }
    done_ = true;
    return false;
}

bool HandleListing::next(WIN32_FIND_DATAW& entry) {
    while (!done_) {
        if (!in_batch_ && !read_batch()) {
            return false;
        }
        const auto* bytes = reinterpret_cast<const BYTE*>(batch_.data());
        const auto* record = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes + offset_);
        // A zero offset marks the batch's last record, so the following call reads a new batch.
        if (record->NextEntryOffset == 0) {
            in_batch_ = false;
        } else {
            offset_ += record->NextEntryOffset;
        }
        const std::size_t length = record->FileNameLength / sizeof(wchar_t);
        if (is_dot_or_dot_dot(record->FileName, length)) {
            continue;
        }
        // Such a name would not fit cFileName with its terminator. It is skipped and the error is
        // recorded while the listing goes on.
        if (length >= MAX_PATH) { // no file system Windows knows holds such names
            error_.assign(ERROR_FILENAME_EXCED_RANGE, std::system_category());
            continue;
        }
        entry = WIN32_FIND_DATAW{};
        entry.dwFileAttributes = record->FileAttributes;
        entry.ftCreationTime = file_time(record->CreationTime);
        entry.ftLastAccessTime = file_time(record->LastAccessTime);
        entry.ftLastWriteTime = file_time(record->LastWriteTime);
        // The 64-bit end of file is split into the halves WIN32_FIND_DATAW keeps. For example,
        // 0x100000005 bytes gives a high half of 1 and a low half of 5.
        entry.nFileSizeHigh = static_cast<DWORD>(record->EndOfFile.QuadPart >> 32);
        entry.nFileSizeLow = static_cast<DWORD>(record->EndOfFile.QuadPart & 0xFFFFFFFF);
        // For a reparse point the system puts its tag where the size of extended
        // attributes would be, as FindFirstFileExW gives it in dwReserved0.
        entry.dwReserved0 =
            (record->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? record->EaSize : 0;
        std::memcpy(entry.cFileName, record->FileName, length * sizeof(wchar_t));
        entry.cFileName[length] = L'\0';
        return true;
    }
    return false;
}

} // namespace corvane::fileops::windows
