#include <windows.h>

#include "support/self_child_windows.h"

#include <vector>

namespace corvane::fileops::testing {

std::optional<std::wstring> order_in(const wchar_t* variable) {
    std::vector<wchar_t> value(32768);
    const DWORD length =
        ::GetEnvironmentVariableW(variable, value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 || length >= value.size()) {
        return std::nullopt;
    }
    return std::wstring(value.data(), length);
}

bool start_self(const wchar_t* variable, const std::wstring& order, DWORD flags,
                PROCESS_INFORMATION& process) {
    wchar_t program[MAX_PATH];
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    const std::wstring command = std::wstring(L"\"") + program + L"\"";
    ::SetEnvironmentVariableW(variable, order.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    process = {};
    // Under Wine on a busy machine a start now and then fails with an internal error
    // (1359) that a moment later does not: a few tries, so that only the code under
    // test can fail a test.
    BOOL started = FALSE;
    DWORD error = 0;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0) {
            ::Sleep(100);
        }
        std::wstring line = command; // CreateProcessW may write into the command line
        started = ::CreateProcessW(program, line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                                   nullptr, &startup, &process);
        error = ::GetLastError();
    }
    ::SetEnvironmentVariableW(variable, nullptr);
    ::SetLastError(error);
    return started != FALSE;
}

} // namespace corvane::fileops::testing
