#include <windows.h>

#include "paths/system_words.h"

#include <cwctype>

namespace corvane {

std::optional<std::wstring> system_words(const std::error_code& error) {
    if (error.category() != std::system_category()) {
        return std::nullopt;
    }
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, static_cast<DWORD>(error.value()), 0, reinterpret_cast<wchar_t*>(&text),
                   0, nullptr);
    if (!text) {
        return std::nullopt;
    }
    std::wstring words(text);
    LocalFree(text);
    while (!words.empty() && std::iswspace(words.back())) {
        words.pop_back(); // the system's texts end in a line break
    }
    return words;
}

} // namespace corvane
