#pragma once

#include "fileops/copy_record.h"
#include "fileops/posix/stat_times.h"

#include <sys/stat.h>

namespace corvane::fileops {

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

} // namespace corvane::fileops
