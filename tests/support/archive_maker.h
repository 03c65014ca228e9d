#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace corvane::testing {

// One entry of an archive a test makes, as hostile as the test wants it.
struct ArchiveItem {
    enum class Type { File, Folder, Link, HardLink, Fifo, Device };
    std::string name;
    std::string data; // a file's content, a link's target or the entry a hard link names
    Type type = Type::File;
};

enum class ArchiveFormat { Zip, SevenZip, TarGz };

// Writes the items, in order and with their names exactly as given, with
// libarchive's writer.
void make_archive(const std::filesystem::path& path, ArchiveFormat format,
                  const std::vector<ArchiveItem>& items);

ArchiveItem file(std::string name, std::string data = "data");
ArchiveItem folder(std::string name);
ArchiveItem link(std::string name, std::string target);

} // namespace corvane::testing
