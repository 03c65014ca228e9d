#include <windows.h>

#include "fileops/windows/retry.h"

namespace corvane::fileops::windows {

namespace {

// The NT status behind the calling thread's last failure, which tells a pending delete
// from other refusals that Win32 reports alike as access denied.
LONG last_status() {
    using Get = LONG(WINAPI*)();
    static const auto get = reinterpret_cast<Get>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "RtlGetLastNtStatus")));
    return get ? get() : 0;
}

constexpr LONG kStatusDeletePending = static_cast<LONG>(0xC0000056);

bool passes_by_itself(const std::error_code& error, AccessDenied access_denied) {
    if (error.category() != std::system_category()) {
        return false;
    }
    switch (error.value()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_DELETE_PENDING:
        return true;
    case ERROR_ACCESS_DENIED:
        return access_denied == AccessDenied::passes || last_status() == kStatusDeletePending;
    default:
        return false;
    }
}

} // namespace

std::error_code with_retries(const std::function<std::error_code()>& attempt,
                             AccessDenied access_denied) {
    return with_retries(attempt, [access_denied](const std::error_code& error) {
        return passes_by_itself(error, access_denied);
    });
}

std::error_code with_retries(const std::function<std::error_code()>& attempt,
                             const std::function<bool(const std::error_code&)>& passes) {
    // Waits of 5 ms doubling to at most half a second, about two seconds in all: long
    // enough for a scanner to finish with a mod's files, short enough that a lasting
    // refusal (permissions, the game running) is reported without a noticeable pause.
    constexpr DWORD kLongestWait = 500;
    constexpr DWORD kAllWaits = 2000;
    DWORD wait = 5;
    DWORD waited = 0;
    std::error_code error = attempt();
    while (error && passes(error) && waited < kAllWaits) {
        ::Sleep(wait);
        waited += wait;
        wait = wait * 2 < kLongestWait ? wait * 2 : kLongestWait;
        error = attempt();
    }
    return error;
}

} // namespace corvane::fileops::windows
