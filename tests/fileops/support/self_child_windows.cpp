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
    std::wstring command = std::wstring(L"\"") + program + L"\"";
    ::SetEnvironmentVariableW(variable, order.c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    process = {};
    const BOOL started = ::CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, flags,
                                          nullptr, nullptr, &startup, &process);
    const DWORD error = ::GetLastError();
    ::SetEnvironmentVariableW(variable, nullptr);
    ::SetLastError(error);
    return started != FALSE;
}

} // namespace corvane::fileops::testing
