#include "fileops/posix/stat_times.h"

namespace corvane::fileops::posix {

std::array<struct timespec, 2> file_times(const struct stat& st) {
    return {st.st_atim, st.st_mtim};
}

} // namespace corvane::fileops::posix
