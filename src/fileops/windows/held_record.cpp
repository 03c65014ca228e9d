#include <windows.h>

#include "fileops/held_record.h"

#include "fileops/file_steps.h"
#include "fileops/no_replace_rename.h"
#include "fileops/windows/win_path.h"
#include "fileops/work_job.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

HANDLE native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

} // namespace

// Held open for writing without sharing writes: is_held() asks to open it without
// sharing writes either, which fails for as long as this handle lives. Deletion is
// shared so the record can be renamed into place while held.
std::optional<FileFailure> HeldRecord::write(const fs::path& path, const std::string& text) {
    release();
    fs::path temporary = path;
    temporary += kTemporarySuffix;
    const std::wstring long_temporary = windows::long_path(temporary);
    file_step();
    const HANDLE file =
        ::CreateFileW(long_temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return FileFailure{windows::last_error(), temporary};
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    // Flushed before the rename that shows it: a record that outlives a power cut is
    // whole.
    DWORD written = 0;
    if (!::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size() || !::FlushFileBuffers(file)) {
        const std::error_code error = windows::last_error();
        release();
        ::DeleteFileW(long_temporary.c_str());
        return FileFailure{error, temporary};
    }
    if (const auto renamed = rename_no_replace(temporary, path)) {
        release();
        ::DeleteFileW(long_temporary.c_str());
        return FileFailure{renamed, path};
    }
    return std::nullopt;
}

void HeldRecord::release() {
    if (handle_ != -1) {
        ::CloseHandle(native(handle_));
        handle_ = -1;
    }
}

bool HeldRecord::is_held(const fs::path& path) {
    const HANDLE file =
        ::CreateFileW(windows::long_path(path).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    }
    ::CloseHandle(file);
    return false;
}

} // namespace corvane::fileops
