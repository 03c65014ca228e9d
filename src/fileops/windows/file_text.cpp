/*
 * Reads a whole file into a string in two ways. One opens the entry itself and refuses links and
 * folders. The other follows links and refuses anything too large or not on disk. Both share
 * everything while reading and turn system failures into error codes.
 */
#include <windows.h>

#include "fileops/file_text.h"

#include "fileops/windows/file_handle.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops {

std::error_code read_file_text(const std::filesystem::path& path, std::string& text) {
    const windows::FileHandle file(::CreateFileW(
        windows::long_path(path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_ATTRIBUTE_TAG_INFO kind{};
    // The kind comes from a handle opened without following a reparse point, so a link is checked
    // as itself.
    if (!file ||
        !::GetFileInformationByHandleEx(file.get(), FileAttributeTagInfo, &kind, sizeof kind)) {
        return windows::last_error();
    }
    // A folder, or a link opened as itself rather than as its target, is refused with
    // invalid_argument.
    if (kind.FileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    text.clear();
    char buffer[4096];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
            return windows::last_error();
        }
        // On this synchronous handle, zero bytes read marks the end of the file.
        if (read == 0) {
            return {};
        }
        text.append(buffer, read);
    }
}

std::error_code read_file_text_through_links(const std::filesystem::path& path, std::size_t limit,
                                             std::string& text) {
    // Backup semantics, so that a folder opens and is told apart from a file.
    const windows::FileHandle file(
        ::CreateFileW(windows::long_path(path).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        return windows::last_error();
    }
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(file.get(), FileStandardInfo, &standard, sizeof standard)) {
        return windows::last_error();
    }
    if (standard.Directory) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    // Links are followed here, so the target may be a device or a pipe; only disk files are read.
    if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    // Checked before resizing, so the string never grows past `limit`. For example, a 5000-byte
    // file with a limit of 4096 gives file_too_large.
    if (static_cast<unsigned long long>(standard.EndOfFile.QuadPart) > limit) {
        return std::make_error_code(std::errc::file_too_large);
    }
    text.resize(static_cast<std::size_t>(standard.EndOfFile.QuadPart));
    std::size_t done = 0;
    // A file that shrank meanwhile ends early; one that grew is read as it was.
    while (done < text.size()) {
        DWORD read = 0;
        // Reads straight into the sized string, going on from `done` after each partial read.
        if (!::ReadFile(file.get(), text.data() + done, static_cast<DWORD>(text.size() - done),
                        &read, nullptr)) {
            return windows::last_error();
        }
        if (read == 0) {
            break;
        }
        done += read;
    }
    // Trims to what was read, so a file that shrank leaves no zero bytes at the end.
    text.resize(done);
    return {};
}

} // namespace corvane::fileops
