#pragma once

// Kept free of Qt and of Corvane's other headers, so that it builds on its own with
// a Windows cross compiler for the registry test.

#include <string>
#include <vector>

namespace corvane {

// The text of every "SteamPath" and then "InstallPath" value under Steam's three
// registry keys (HKCU\Software\Valve\Steam, HKLM\Software\Valve\Steam and
// HKLM\Software\WOW6432Node\Valve\Steam), in that order. Only plain and expandable
// string values count, taken as stored (nothing is expanded); missing keys and
// values and other value types are skipped. Empty where there is no registry.
std::vector<std::wstring> read_steam_registry_paths();

} // namespace corvane
