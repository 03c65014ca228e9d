#pragma once

#include "modinstall/archive_contents.h"

#include <QString>
#include <archive.h>
#include <archive_entry.h>
#include <filesystem>
#include <string>

namespace corvane {

// Opens the archive file at `path` for reading, in blocks large enough for fast reads.
int open_archive(archive* reader, const std::filesystem::path& path);

// What libarchive (or the system below it) says went wrong, with `where`.
QString archive_failure(archive* handle, const QString& where);

// An entry's name in UTF-8 where the archive knows its encoding, else as stored.
std::string entry_name(archive_entry* entry);

// The size of an entry's data as its header declares it; 0 when it declares none.
std::uint64_t declared_size(archive_entry* entry);

// A symbolic link's target, or the entry a hard link names; "" for other entries.
std::string entry_link(archive_entry* entry);

// What an entry is, a hard link told apart from the file it names.
ArchiveEntry::Kind entry_kind(archive_entry* entry);

} // namespace corvane
