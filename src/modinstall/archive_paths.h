#pragma once

#include <archive.h>
#include <filesystem>

namespace corvane {

// libarchive takes paths in the system's own form: wide on Windows, bytes elsewhere.

// Opens the archive at `path` for `reader`, reading `block` bytes at a time.
int open_archive_file(archive* reader, const std::filesystem::path& path, std::size_t block);
// Sets where `entry` is written.
void set_entry_path(archive_entry* entry, const std::filesystem::path& path);
// Sets the file that `entry` is a hard link to.
void set_hard_link(archive_entry* entry, const std::filesystem::path& path);

} // namespace corvane
