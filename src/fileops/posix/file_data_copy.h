#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace corvane::fileops {

// Copies the regular file `name` of folder `from` to a new file of that name in
// folder `to`, with its permission bits and times. Returns 0 or an errno value.
int copy_file_at(int from, int to, const char* name, const struct stat& st);

// Makes a link `name` in `to` equal to the link `name` in `from`, with its times.
// Returns 0 or an errno value.
int copy_link_at(int from, int to, const char* name, const struct stat& st);

// Copies all data from `in` to `out`, from their current offsets to the real end of
// `in`, never holding the whole file in memory. Returns 0 or an errno value.
int copy_file_data(int in, int out, off_t reported_size);

} // namespace corvane::fileops
