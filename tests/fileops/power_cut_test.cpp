#include "fileops/work_folders.h"
#include "fileops/work_recovery.h"
#include "support/disk.h"
#include "support/kill_child.h"
#include "support/sample_mod.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

// A power cut, as Linux can stage one: a move onto an ext4 drive (an image mounted
// through a loop device) is killed, and the drive is then read back as it would be
// after a power cut, from what the system had written to the image alone, while the
// source's drive is taken as fully written. Needs root.
namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    std::string text = "'";
    for (const char c : path.native()) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

bool shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// What is on the disk of the file system holding `folder`, as the system has it now.
void flush_file_system(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << folder;
    EXPECT_EQ(::syncfs(fd), 0);
    ::close(fd);
}

// An ext4 drive in an image file, mounted at `folder` from a fresh copy of an empty
// file system each time.
class Ext4Drive {
public:
    explicit Ext4Drive(const fs::path& place) : place_(place) {
        make_folders(folder());
        ready_ = ::geteuid() == 0 &&
                 shell("truncate -s 32M " + quoted(empty()) + " && mkfs.ext4 -q -F " +
                       quoted(empty()) + " >/dev/null 2>&1");
    }
    ~Ext4Drive() { unmount(); }

    bool ready() const { return ready_; }
    fs::path folder() const { return place_ / "drive"; }

    bool mount_fresh() {
        unmount();
        mounted_ = shell("cp --sparse=always " + quoted(empty()) + " " + quoted(image()) +
                         " && mount -o loop " + quoted(image()) + " " + quoted(folder()));
        return mounted_;
    }

    // Unmounts the drive and mounts in its place what its image held at this moment:
    // what the system had written to it, without what it still held in memory.
    bool mount_as_after_power_cut() {
        const bool copied = shell("cp --sparse=always " + quoted(image()) + " " + quoted(cut()));
        unmount();
        mounted_ = copied && shell("mount -o loop " + quoted(cut()) + " " + quoted(folder()));
        return mounted_;
    }

private:
    fs::path empty() const { return place_ / "empty.img"; }
    fs::path image() const { return place_ / "drive.img"; }
    fs::path cut() const { return place_ / "cut.img"; }

    void unmount() {
        if (mounted_) {
            ::umount2(folder().c_str(), 0);
            mounted_ = false;
        }
    }

    fs::path place_;
    bool ready_ = false;
    bool mounted_ = false;
};

// A move onto another drive, killed at any step and followed by a power cut, still
// leaves the mod whole in one place once the next start has recovered what it finds:
// the copy is on the disk before the original leaves the game's view, and the copy's
// place before any of the original is removed.
TEST(PowerCut, AfterAMoveOntoAnotherDriveLeavesTheModWholeInOnePlace) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root: mounts an ext4 image through a loop device";
    }
    Scratch disk;
    Ext4Drive drive(disk / "ext4");
    if (!drive.ready()) {
        GTEST_SKIP() << "needs mkfs.ext4 (e2fsprogs) and loop devices";
    }
    const fs::path game = disk / "game";
    const fs::path source = game / "mods/Sample Mod";
    const fs::path target = game / "mods_disabled/Sample Mod";
    make_folders(game);
    ASSERT_TRUE(make_folder_link(drive.folder() / "mods_disabled", game / "mods_disabled"));
    std::uint64_t step = 1;
    for (;; ++step) {
        ASSERT_TRUE(drive.mount_fresh());
        make_folders(drive.folder() / "mods_disabled");
        flush_file_system(drive.folder());
        fs::remove_all(game / "mods");
        fs::remove_all(game / kWorkFolderName);
        make_sample_mod(source);
        const Signature mod = signature_of(source);

        const bool killed = killed_at_step(step, KilledWork::move, source, target);
        flush_file_system(game); // the source's drive wrote everything, this one nothing
        ASSERT_TRUE(drive.mount_as_after_power_cut());
        SCOPED_TRACE("killed at step " + std::to_string(step));

        recover_work({game / "mods", game / "mods_disabled"});
        const bool at_source = entry_exists(source);
        const bool at_target = entry_exists(target);
        EXPECT_NE(at_source, at_target) << (at_source ? "in both places" : "in neither place");
        if (at_source) {
            EXPECT_EQ(signature_of(source), mod) << "half a mod at the source";
        }
        if (at_target) {
            EXPECT_EQ(signature_of(target), mod) << "half a mod at the target";
        }
        if (::testing::Test::HasFailure() || !killed) {
            break;
        }
    }
    EXPECT_GT(step, 10u) << "too few steps counted to show anything";
}

} // namespace
} // namespace corvane::fileops::testing
