#pragma once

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

} // namespace corvane
