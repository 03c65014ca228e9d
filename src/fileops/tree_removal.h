#pragma once

#include "fileops/copy_record.h"
#include "fileops/file_failure.h"
#include "fileops/work_progress.h"

#include <filesystem>

namespace corvane::fileops {

// Removes the folder at `path` with everything in it. Links are never followed: a
// link inside is removed as a link and its target left alone, and a `path` that is
// itself a link is refused without any change. Goes on past entries that cannot be
// removed, reporting each; what was removed stays removed. Read-only files are
// removed as any other (on Windows their attribute is cleared first).
//
// With MakeWritable, folders inside whose permissions stop the removal are first
// given write and search rights for their owner: for trees the caller has just
// copied, or whose copy it has just made, where read-only folders are no reason to
// leave half a mod behind.
//
// With `progress`, both removals tell it of each file or link removed; a removal
// that has started never stops early.
enum class ReadOnlyFolders { Fail, MakeWritable };
FileFailures remove_tree(const std::filesystem::path& path,
                         ReadOnlyFolders read_only = ReadOnlyFolders::Fail,
                         WorkProgress* progress = nullptr);

// Removes from the folder at `path`, which a copy has just been made of, only what
// that copy took and what has not changed since (same kind; files of the same size
// and modification time; folders once empty). Everything else stays and is reported
// as left in place. Read-only folders are made writable as with MakeWritable.
FileFailures remove_copied(const std::filesystem::path& path, const CopyRecord& copied,
                           WorkProgress* progress = nullptr);

} // namespace corvane::fileops
