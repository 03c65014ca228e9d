#pragma once

namespace corvane::fileops::posix {

// Copies the extended attributes of the open file or folder `in` to `out`, POSIX
// access control lists among them (they are stored as such attributes). Attributes
// the target cannot hold, or that need rights the process lacks, are left out
// without complaint, as cp -a does. Returns 0 or an errno value.
int copy_extended_attributes(int in, int out);

} // namespace corvane::fileops::posix
