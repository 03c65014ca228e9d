#include <windows.h>

#include "platform/shell_open.h"

#include <cwctype>
#include <shellapi.h>

namespace corvane {

std::optional<std::wstring> shell_open_folder(const std::wstring& folder) {
    // Values above 32 mean success; the others are the shell's error numbers.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result > 32) {
        return std::nullopt;
    }
    wchar_t* text = nullptr;
    const DWORD code = GetLastError();
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code ? code : static_cast<DWORD>(result), 0,
                   reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message =
        text ? std::wstring(text)
             : L"The shell could not open the folder (error " + std::to_wstring(result) + L").";
    LocalFree(text);
    while (!message.empty() && std::iswspace(message.back())) {
        message.pop_back(); // the system's texts end in a line break
    }
    return message;
}

} // namespace corvane
