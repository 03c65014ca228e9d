#include <windows.h>

#include "fileops/windows/retry.h"

namespace corvane::fileops::windows {

bool passes_by_itself(const std::error_code& error) {
    if (error.category() != std::system_category()) {
        return false;
    }
    switch (error.value()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED: // also what a file whose deletion is pending answers
    case ERROR_DELETE_PENDING:
        return true;
    default:
        return false;
    }
}

std::error_code with_retries(const std::function<std::error_code()>& attempt) {
    // Waits of 5 ms doubling to at most half a second, about two seconds in all: long
    // enough for a scanner to finish with a mod's files, short enough that a lasting
    // refusal (permissions, the game running) is reported without a noticeable pause.
    constexpr DWORD kLongestWait = 500;
    constexpr DWORD kAllWaits = 2000;
    DWORD wait = 5;
    DWORD waited = 0;
    std::error_code error = attempt();
    while (error && passes_by_itself(error) && waited < kAllWaits) {
        ::Sleep(wait);
        waited += wait;
        wait = wait * 2 < kLongestWait ? wait * 2 : kLongestWait;
        error = attempt();
    }
    return error;
}

} // namespace corvane::fileops::windows
