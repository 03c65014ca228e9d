#include <windows.h>

#include "fileops/windows/win_path.h"
#include "support/open_elsewhere.h"
#include "support/self_child_windows.h"

#include <string>
#include <vector>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kVariable = L"CORVANE_OPEN_FOR_A_MOMENT";
constexpr const wchar_t* kSharingVariable = L"CORVANE_OPEN_FOR_A_MOMENT_SHARING_DELETION";
// How long the other process keeps the entry: many of a rename's first retries.
constexpr DWORD kMoment = 300;

// The event the other process sets once it holds the entry, named for it.
std::wstring opened_event(DWORD process) { return L"corvane-opened-" + std::to_wstring(process); }

// Started again as the holder, the test program opens the entry, says so, keeps it
// for a moment and ends before its tests would run.
bool open_if_told() {
    const auto no_deletion = order_in(kVariable);
    const auto deletion = order_in(kSharingVariable);
    if (!no_deletion && !deletion) {
        return false;
    }
    const std::wstring path = windows::long_path(deletion ? *deletion : *no_deletion);
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (deletion ? FILE_SHARE_DELETE : 0);
    const HANDLE entry = ::CreateFileW(path.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (entry == INVALID_HANDLE_VALUE) {
        ::ExitProcess(2);
    }
    const HANDLE opened =
        ::OpenEventW(EVENT_MODIFY_STATE, FALSE, opened_event(::GetCurrentProcessId()).c_str());
    ::SetEvent(opened);
    ::Sleep(kMoment);
    ::CloseHandle(entry);
    ::ExitProcess(0);
}

const bool is_holder = open_if_told();

} // namespace

OpenForAMoment::OpenForAMoment(const fs::path& path, Sharing sharing) {
    PROCESS_INFORMATION process{};
    const bool started = start_self(sharing == Sharing::deletion ? kSharingVariable : kVariable,
                                    path.wstring(), CREATE_SUSPENDED, process);
    if (!started || is_holder) {
        return;
    }
    // Made before the child runs, so it finds the event by its own process id.
    const HANDLE opened =
        ::CreateEventW(nullptr, TRUE, FALSE, opened_event(process.dwProcessId).c_str());
    ::ResumeThread(process.hThread);
    ::CloseHandle(process.hThread);
    process_ = reinterpret_cast<long long>(process.hProcess);
    const HANDLE either[] = {opened, process.hProcess};
    opened_ = ::WaitForMultipleObjects(2, either, FALSE, INFINITE) == WAIT_OBJECT_0;
    ::CloseHandle(opened);
}

OpenForAMoment::~OpenForAMoment() {
    if (process_ == -1) {
        return;
    }
    const HANDLE process = reinterpret_cast<HANDLE>(process_);
    ::WaitForSingleObject(process, INFINITE);
    ::CloseHandle(process);
}

} // namespace corvane::fileops::testing
