#pragma once

#include "fileops/file_failure.h"

#include <filesystem>
#include <optional>

namespace corvane::fileops {

// What a move has written is on the disk, not only in the system's memory, before the
// original leaves the game's view: a power cut must never leave a copy of the right
// size full of zeros and no original.

// Makes the complete copy at the folder `copy` durable: its files' data and its
// folders' entries. On Linux one syncfs of its file system (which also covers every
// other entry written there, the copy's job record among them); on macOS and other
// POSIX systems an fsync of each file and folder, then F_FULLFSYNC where the system
// has it, so the drive's own cache is written too; on Windows FlushFileBuffers of
// each file.
std::optional<FileFailure> make_copy_durable(const std::filesystem::path& copy);

// Makes the entries of `folder` durable (names made, renamed or removed in it): an
// fsync of the folder on POSIX systems (with F_FULLFSYNC where the system has it). On
// Windows NTFS logs changes to folders itself, and a folder cannot be flushed without
// administrator rights, so this does nothing there.
std::optional<FileFailure> make_entries_durable(const std::filesystem::path& folder);

// How many folders above a job's record may be new when it is written: the job's
// folder, the work folder, and the folder that holds the work folder.
inline constexpr int kRecordLevels = 3;

// Makes the entries of the `levels` folders above `path` durable, innermost first, so
// that what was just made at `path` is still found after a power cut.
std::optional<FileFailure> make_path_durable(const std::filesystem::path& path, int levels);

} // namespace corvane::fileops
