#include <windows.h>

#include "fileops/windows/entry_removal.h"

#include "fileops/file_failure.h"
#include "fileops/file_steps.h"
#include "fileops/windows/child_open.h"
#include "fileops/windows/entry_identity.h"
#include "fileops/windows/file_handle.h"
#include "fileops/windows/folder_listing.h"
#include "fileops/windows/retry.h"
#include "fileops/windows/win_path.h"

namespace corvane::fileops::windows {

namespace {

// Windows 10 1809's way of deleting, declared here because headers declare it only
// for builds that require that version; older systems refuse it and are handled.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
constexpr DWORD kDispositionDelete = 0x1;
constexpr DWORD kDispositionPosixSemantics = 0x2;
constexpr DWORD kDispositionIgnoreReadOnly = 0x10;
struct DispositionInfoEx {
    DWORD flags;
};

bool set_attributes(HANDLE handle, DWORD attributes) {
    FILE_BASIC_INFO info{}; // zero times leave the times as they are
    info.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    return ::SetFileInformationByHandle(handle, FileBasicInfo, &info, sizeof info) != 0;
}

// The entry `entry` holds opened again through that handle, by no name, able to change
// its attributes, once it is known to be the same file.
FileHandle reopen_writable(HANDLE entry, std::error_code& error) {
    FileHandle writable(::ReOpenFile(entry, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                     kShareAll,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT));
    if (!writable) {
        error = last_error();
        return writable;
    }
    const auto first = identity_of(entry);
    if (!first || identity_of(writable.get()) != first) {
        error = make_error_code(FileErrc::moved_away);
        return {};
    }
    error.clear();
    return writable;
}

std::error_code mark_for_deletion(HANDLE entry, bool delete_it) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = delete_it ? TRUE : FALSE;
    if (!::SetFileInformationByHandle(entry, FileDispositionInfo, &disposition,
                                      sizeof disposition)) {
        return last_error();
    }
    return {};
}

// Removes a READONLY entry where the system has no delete that ignores the
// attribute: cleared, as Explorer does after asking, and put back if the removal
// fails. A file with other names (hard links outside the mod) gets it back once its
// name here is marked for deletion, or stays as it was.
std::error_code remove_read_only(HANDLE entry, DWORD attributes) {
    std::error_code error;
    const FileHandle writable = reopen_writable(entry, error);
    if (error) {
        return error;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(writable.get(), &info)) {
        return last_error();
    }
    if (!set_attributes(writable.get(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
        return last_error();
    }
    error = mark_for_deletion(writable.get(), true);
    if (!error && info.nNumberOfLinks > 1 && !set_attributes(writable.get(), attributes)) {
        error = last_error();
        mark_for_deletion(writable.get(), false);
    }
    if (error) {
        set_attributes(writable.get(), attributes);
    }
    return error;
}

// Removes the entry `entry` holds, opened with DELETE | FILE_READ_ATTRIBUTES without
// following links, once `holds_entry` has said it holds the entry it was opened as.
template <typename Check>
std::error_code remove_held(HANDLE entry, bool expect_link, const Check& holds_entry) {
    FILE_ATTRIBUTE_TAG_INFO kind{};
    if (const std::error_code error = kind_of(entry, kind)) {
        return error;
    }
    if (expect_link && !is_link(kind.FileAttributes, kind.ReparseTag)) {
        return make_error_code(FileErrc::link_not_removable);
    }
    // Every entry, not only those listed as links: Wine lists a link to a file as the
    // file, and the handle then holds the file it points to.
    if (const std::error_code error = holds_entry()) {
        return error;
    }
    // Where the system can, the name goes at once, even while others hold the file
    // open, and a READONLY attribute does not stop it: the attribute belongs to the
    // file, which may have other names outside the mod.
    DispositionInfoEx at_once{kDispositionDelete | kDispositionPosixSemantics |
                              kDispositionIgnoreReadOnly};
    if (::SetFileInformationByHandle(entry, kFileDispositionInfoEx, &at_once, sizeof at_once)) {
        return {};
    }
    const DWORD refused = ::GetLastError();
    if (refused != ERROR_INVALID_PARAMETER && refused != ERROR_NOT_SUPPORTED &&
        refused != ERROR_INVALID_FUNCTION) {
        return {static_cast<int>(refused), std::system_category()};
    }
    if (kind.FileAttributes & FILE_ATTRIBUTE_READONLY) {
        return remove_read_only(entry, kind.FileAttributes);
    }
    return mark_for_deletion(entry, true);
}

// Opens an entry to remove it with DELETE alone (permissions that refuse changing
// attributes still allow removal), waiting out sharing refusals that pass.
template <typename Open> std::error_code open_to_remove(const Open& open) {
    return with_retries(open, AccessDenied::passes_when_delete_pending);
}

} // namespace

std::error_code remove_entry(const std::wstring& path, bool expect_link) {
    file_step();
    FileHandle entry;
    if (const std::error_code error = open_to_remove([&] {
            entry = open_entry(path, DELETE | FILE_READ_ATTRIBUTES);
            return entry ? std::error_code() : last_error();
        })) {
        return error;
    }
    return remove_held(entry.get(), expect_link,
                       [&] { return check_holds_entry(entry.get(), path); });
}

std::error_code remove_child(HANDLE folder, const wchar_t* name, bool expect_link) {
    file_step();
    FileHandle entry;
    if (const std::error_code error = open_to_remove([&] {
            return open_child(folder, name, DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE, kShareAll,
                              entry);
        })) {
        return error;
    }
    return remove_held(entry.get(), expect_link,
                       [&] { return check_holds_entry(entry.get(), folder, name); });
}

} // namespace corvane::fileops::windows
