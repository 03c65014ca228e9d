/*
 * Flushes a copied tree's file data to disk. make_copy_durable lists folders from a stack, pushing
 * real folders and flushing each file that is neither a folder nor a link. It stops at the first
 * failure, whether of a flush or of a listing, and reports it under the user form of the path.
 * flush_file sets aside a READONLY attribute so the file can be opened for writing.
 * make_entries_durable does nothing here and reports no failure.
 */
#include <windows.h>

#include "fileops/durability.h"

#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/win_path.h"

#include <vector>

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

// FlushFileBuffers needs a handle that may write, which a READONLY file does not give:
// its attribute is set aside for the flush and put back after.
std::error_code flush_file(const std::wstring& path, DWORD attributes) {
    const bool read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    // If the attribute cannot be cleared, nothing is flushed.
    if (read_only && !::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
        return windows::last_error();
    }
    std::error_code error;
    const windows::FileHandle file = windows::open_entry(path, GENERIC_WRITE);
    if (!file || !::FlushFileBuffers(file.get())) {
        error = windows::last_error();
    }
    // The attribute is put back even after a failed flush; the flush's error then takes precedence
    // over a failed restore.
    if (read_only && !::SetFileAttributesW(path.c_str(), attributes) && !error) {
        error = windows::last_error();
    }
    return error;
}

} // namespace

std::optional<FileFailure> make_copy_durable(const fs::path& copy) {
    // A stack, so the most recently found folder is listed first; the order matters only for which
    // failure is met first.
    std::vector<std::wstring> folders{windows::long_path(copy)};
    while (!folders.empty()) {
        const std::wstring folder = std::move(folders.back());
        folders.pop_back();
        windows::FolderListing listing(folder);
        WIN32_FIND_DATAW entry{};
        while (listing.next(entry)) {
            const std::wstring path = windows::join(folder, entry.cFileName);
            // Links and junctions are neither entered nor flushed, so nothing outside the copy is
            // touched.
            if (windows::is_real_folder(entry)) {
                folders.push_back(path);
            } else if (!windows::is_link(entry)) {
                if (const std::error_code error = flush_file(path, entry.dwFileAttributes)) {
                    return FileFailure{error, windows::user_path(path)};
                }
            }
        }
        // Checked after the listing ends, so entries read before the error have already been
        // flushed.
        if (listing.error()) {
            return FileFailure{listing.error(), windows::user_path(folder)};
        }
    }
    return std::nullopt;
}

std::optional<FileFailure> make_entries_durable(const fs::path&) { return std::nullopt; }

} // namespace corvane::fileops
