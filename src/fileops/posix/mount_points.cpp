#include "fileops/mount_points.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <sys/param.h>
#include <sys/stat.h>

namespace corvane::fileops {

namespace fs = std::filesystem;

// The system's list of mounts (kept by the kernel, so asking costs no disk access),
// matched against the folder's path with links on the way resolved.
FileFailures mounts_within(const fs::path& folder) {
    struct stat st {};
    char real[PATH_MAX];
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        ::realpath(folder.c_str(), real) == nullptr) {
        return {};
    }
    const std::string own(real);
    const std::string prefix = own.back() == '/' ? own : own + '/';
    struct statfs* mounts = nullptr;
    const int count = ::getmntinfo(&mounts, MNT_NOWAIT);
    FileFailures found;
    for (int i = 0; i < count; ++i) {
        const std::string point(mounts[i].f_mntonname);
        if (point == own) {
            found.push_back({make_error_code(FileErrc::mount_point), folder});
        } else if (point.compare(0, prefix.size(), prefix) == 0) {
            found.push_back({make_error_code(FileErrc::mount_point),
                             folder / fs::path(point.substr(prefix.size()))});
        }
    }
    return found;
}

} // namespace corvane::fileops
