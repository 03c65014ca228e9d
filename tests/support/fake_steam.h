#pragma once

#include "support/file_kit.h"

#include <string>

namespace corvane::testing {

// A system without a Windows registry.
inline std::vector<std::filesystem::path> no_registry() { return {}; }

// Writes a library list of the current shape naming `libraries` (paths written with
// their backslashes doubled, as Steam writes them).
inline std::string library_list(const std::vector<std::filesystem::path>& libraries) {
    std::string text = "\"libraryfolders\"\n{\n";
    int index = 0;
    for (const auto& library : libraries) {
        std::string escaped;
        for (char c : library.string()) {
            escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        text += "\t\"" + std::to_string(index++) + "\"\n\t{\n\t\t\"path\"\t\t\"" + escaped +
                "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"7673354727725631832\"\n"
                "\t\t\"apps\"\n\t\t{\n\t\t\t\"218620\"\t\t\"87099219075\"\n\t\t}\n\t}\n";
    }
    return text + "}\n";
}

inline std::string manifest(const std::string& install_dir) {
    return "\"AppState\"\n{\n\t\"appid\"\t\t\"218620\"\n\t\"name\"\t\t\"PAYDAY "
           "2\"\n\t\"installdir\"\t\t\"" +
           install_dir + "\"\n}\n";
}

// A game folder as Steam installs it, with the executable.
inline std::filesystem::path install_game(const Scratch& disk, const std::string& folder) {
    disk.write_file(folder + "/payday2_win32_release.exe", "MZ");
    return disk / folder;
}

} // namespace corvane::testing
