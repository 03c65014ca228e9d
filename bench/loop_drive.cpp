#include "loop_drive.h"

#include "bench_support.h"

#include <cstdlib>
#include <unistd.h>

namespace bench {

namespace fs = std::filesystem;

LoopDrive::LoopDrive(const fs::path& work, const std::string& size) {
    if (::geteuid() != 0) {
        why_not = "needs root to mount an ext4 image through a loop device";
        return;
    }
    image_ = work / "ext4.img";
    const fs::path mount_point = work / "ext4";
    fs::create_directories(mount_point);
    // Inode tables and journal written now, not by a kernel thread during the runs.
    const std::string make = "truncate -s " + size + " " + quoted(image_) +
                             " && mkfs.ext4 -q -F -E lazy_itable_init=0,lazy_journal_init=0 " +
                             quoted(image_) + " && mount -o loop " + quoted(image_) + " " +
                             quoted(mount_point);
    if (std::system(make.c_str()) != 0) {
        why_not = "could not make and mount an ext4 image (mkfs.ext4, loop devices)";
        return;
    }
    folder = mount_point;
}

LoopDrive::~LoopDrive() {
    if (folder) {
        std::system(("umount " + quoted(*folder)).c_str());
    }
    std::error_code ignored;
    fs::remove(image_, ignored);
}

} // namespace bench
