#pragma once

#include <algorithm>
#include <string_view>

namespace corvane::fileops {

// Whether `name` is a file by which a mod loader recognises a mod: BLT's mod.txt,
// BeardLib's main.xml.
template <typename Char> bool is_loader_file(std::basic_string_view<Char> name) {
    const auto equals = [&](std::string_view ascii) {
        return std::equal(name.begin(), name.end(), ascii.begin(), ascii.end(),
                          [](Char a, char b) { return a == static_cast<Char>(b); });
    };
    return equals("mod.txt") || equals("main.xml");
}

// Moves the loaders' own files to the end of a mod folder's `entries`, so a copy that
// a loader could see while it is made is not taken for a mod before it is complete.
template <typename Entries, typename NameOf>
void loader_files_last(Entries& entries, const NameOf& name_of) {
    std::stable_partition(entries.begin(), entries.end(), [&](const auto& entry) {
        const auto& name = name_of(entry);
        return !is_loader_file(std::basic_string_view(name.data(), name.size()));
    });
}

} // namespace corvane::fileops
