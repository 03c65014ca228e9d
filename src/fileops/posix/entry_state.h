#pragma once

#include "fileops/copy_record.h"
#include "fileops/posix/stat_times.h"

#include <string>
#include <sys/stat.h>

namespace corvane::fileops::posix {

// What decides whether an entry changed since it was copied: its kind, and for files
// and links their size and modification time. A folder's own size and time change as
// its entries go, so only its kind counts.
inline CopyRecord::State entry_state(const struct stat& st) {
    CopyRecord::State state;
    state.type = st.st_mode & S_IFMT;
    if (!S_ISDIR(st.st_mode)) {
        state.size = static_cast<std::uint64_t>(st.st_size);
        const struct timespec modified = file_times(st)[1];
        state.modified_ns = std::int64_t{modified.tv_sec} * 1000000000 + modified.tv_nsec;
    }
    return state;
}

// The key of an entry in a CopyRecord: its device and file number, which stay with
// it whatever its name becomes.
inline std::string entry_key(const struct stat& st) {
    const std::uint64_t parts[2] = {static_cast<std::uint64_t>(st.st_dev),
                                    static_cast<std::uint64_t>(st.st_ino)};
    return std::string(reinterpret_cast<const char*>(parts), sizeof parts);
}

} // namespace corvane::fileops::posix
