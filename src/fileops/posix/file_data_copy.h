#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace corvane::fileops::posix {

// A failure while copying one entry: an errno value, and whether it happened on the
// side being written (so the message names the path that could not be written).
struct EntryError {
    int number = 0;
    bool at_target = false;
    explicit operator bool() const { return number != 0; }
};

inline EntryError source_error(int number) { return {number, false}; }
inline EntryError target_error(int number) { return {number, true}; }

// Copies the regular file `name` of folder `from` to a new file of that name in
// folder `to`, with its owner (where allowed), permission bits and times.
EntryError copy_file_at(int from, int to, const char* name, const struct stat& st);

// Makes a link `name` in `to` equal to the link `name` in `from`, with its owner
// (where allowed) and times.
EntryError copy_link_at(int from, int to, const char* name, const struct stat& st);

// Gives the new file or folder `fd` the owner, group and permission bits of `st`.
// Where the owner cannot be kept, setuid and setgid are dropped, as cp -p does, so a
// copy never runs as someone the original did not. Returns 0 or an errno value.
int keep_owner_and_mode(int fd, const struct stat& st);

// Copies all data from `in` to `out`, from their current offsets to the real end of
// `in`, never holding the whole file in memory. Returns 0 or an errno value.
int copy_file_data(int in, int out, off_t reported_size);

} // namespace corvane::fileops::posix
