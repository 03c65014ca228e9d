#include <windows.h>

#include "gamefolder/steam_registry.h"

namespace corvane {

namespace {

// A single string value, or nothing when it is missing, unreadable or of another type.
bool read_string_value(HKEY key, const wchar_t* name, std::wstring& out) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return false;
    }
    std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
    DWORD read_size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &read_size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return false;
    }
    // Stored strings need not end in a terminator, or may carry several.
    buffer.resize(read_size / sizeof(wchar_t));
    const std::size_t end = buffer.find(L'\0');
    if (end != std::wstring::npos) {
        buffer.resize(end);
    }
    out = buffer;
    return true;
}

} // namespace

std::vector<std::wstring> read_steam_registry_paths() {
    struct Key {
        HKEY hive;
        const wchar_t* path;
    };
    const Key keys[] = {{HKEY_CURRENT_USER, L"Software\\Valve\\Steam"},
                        {HKEY_LOCAL_MACHINE, L"Software\\Valve\\Steam"},
                        {HKEY_LOCAL_MACHINE, L"Software\\WOW6432Node\\Valve\\Steam"}};
    std::vector<std::wstring> paths;
    for (const Key& key : keys) {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(key.hive, key.path, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
            continue;
        }
        for (const wchar_t* name : {L"SteamPath", L"InstallPath"}) {
            std::wstring value;
            if (read_string_value(opened, name, value)) {
                paths.push_back(value);
            }
        }
        RegCloseKey(opened);
    }
    return paths;
}

} // namespace corvane
