#include "ntfs_drive.h" // beside it: also built into the core tests

#include <cstdlib>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace corvane::fileops::testing {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& path) {
    std::string text = "'";
    for (const char c : path.native()) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

bool found(const char* tool) {
    for (const char* folder : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
        if (::access((fs::path(folder) / tool).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

class Mounted {
public:
    NtfsDrive drive;

    Mounted() {
        if (::geteuid() != 0) {
            drive.why_not = "needs root: mounts an NTFS image through ntfs-3g";
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            drive.why_not = "needs FUSE (/dev/fuse) for ntfs-3g";
            return;
        }
        if (!found("mkntfs") || !found("ntfs-3g")) {
            drive.why_not = "needs mkntfs and ntfs-3g (Debian package ntfs-3g)";
            return;
        }
        place_ = fs::temp_directory_path() / ("corvane-ntfs-" + std::to_string(::getpid()));
        std::error_code error;
        fs::create_directories(place_ / "drive", error);
        const fs::path image = place_ / "ntfs.img";
        const std::string make = "truncate -s 64M " + quoted(image) + " && mkntfs -F -Q -q " +
                                 quoted(image) + " >/dev/null 2>&1";
        const std::string mount = "ntfs-3g " + quoted(image) + " " + quoted(place_ / "drive");
        if (error || std::system(make.c_str()) != 0 || std::system(mount.c_str()) != 0) {
            drive.why_not = "could not make and mount an NTFS image in " + place_.string();
            return;
        }
        mounted_ = true;
        drive.folder = place_ / "drive";
    }

    ~Mounted() {
        if (mounted_ && ::umount2((place_ / "drive").c_str(), 0) != 0) {
            ::umount2((place_ / "drive").c_str(), MNT_DETACH);
        }
        if (!place_.empty()) {
            std::error_code ignored;
            fs::remove_all(place_, ignored);
        }
    }

private:
    fs::path place_;
    bool mounted_ = false;
};

} // namespace

const NtfsDrive& ntfs_drive() {
    static const Mounted mounted;
    return mounted.drive;
}

} // namespace corvane::fileops::testing
