#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace corvane::fileops::posix {

struct FolderEntry {
    std::string name;
    unsigned char type; // DT_* as the listing gives it
};

// Reads the whole listing of the open folder `fd`, "." and ".." left out, without
// taking `fd` over or moving it. Reading it whole before changing anything in it
// means no entry is skipped by a listing that shifts under removals. Returns 0 or an
// errno value.
int read_folder_entries(int fd, std::vector<FolderEntry>& entries);

// The identity of an open folder, to recognise it when it is opened again.
struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderIdentity&) const = default;
};
int identify(int fd, FolderIdentity& identity);

// Opens the folder above the open folder `fd` through "..", and checks that it is the
// folder `expected`: a walk that had to let go of a folder's descriptor finds that
// very folder again, or stops. Returns the descriptor, or -1 with errno set.
int reopen_parent(int fd, const FolderIdentity& expected);

} // namespace corvane::fileops::posix
