// Built with a Windows cross compiler and run under Wine: prints every value the
// registry reader returns, one per line in brackets, as UTF-8.
#include <windows.h>

#include "gamefolder/steam_registry.h"

#include <cstdio>

int main() {
    for (const std::wstring& value : corvane::read_steam_registry_paths()) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, value.c_str(), static_cast<int>(value.size()), nullptr,
                                0, nullptr, nullptr);
        std::string utf8(static_cast<std::size_t>(size), '\0');
        WideCharToMultiByte(CP_UTF8, 0, value.c_str(), static_cast<int>(value.size()), utf8.data(),
                            size, nullptr, nullptr);
        std::printf("[%s]\n", utf8.c_str());
    }
    return 0;
}
