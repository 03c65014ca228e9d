#include "platform/platform.h"

#include <shellapi.h>
#include <windows.h>

namespace corvane {

std::optional<QString> SystemPlatform::shell_open(const std::filesystem::path& folder) {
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
    QString message =
        text ? QString::fromWCharArray(text).trimmed()
             : QStringLiteral("The shell could not open the folder (error %1).").arg(result);
    LocalFree(text);
    return message;
}

} // namespace corvane
