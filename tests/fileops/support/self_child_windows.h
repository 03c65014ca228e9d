#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The test program started again as a child with an order in an environment
// variable: how the Windows tests get a second process, as fork does elsewhere.
namespace corvane::fileops::testing {

// The order this process was started with in `variable`, if it is such a child.
std::optional<std::wstring> order_in(const wchar_t* variable);

// Starts this program again with `order` in `variable` and `flags` for
// CreateProcessW; false (with the system's error kept) when it could not.
bool start_self(const wchar_t* variable, const std::wstring& order, DWORD flags,
                PROCESS_INFORMATION& process);

} // namespace corvane::fileops::testing
