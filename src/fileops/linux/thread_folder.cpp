#include "fileops/thread_folder.h"

#include <sched.h>
#include <unistd.h>

namespace corvane::fileops {

bool use_own_working_folder(const std::filesystem::path& folder) {
    // After unshare(CLONE_FS) the working folder belongs to this thread alone.
    return ::unshare(CLONE_FS) == 0 && ::chdir(folder.c_str()) == 0;
}

} // namespace corvane::fileops
