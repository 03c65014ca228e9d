#include "fileops/folder_deletion.h"
#include "fileops/folder_move.h"
#include "fileops/no_replace_rename.h"
#include "support/disk.h"
#include "support/ntfs_drive.h"
#include "support/sample_mod.h"

#include <gtest/gtest.h>

namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;

// Where the rename runs: the temporary folder, or an NTFS drive through ntfs-3g,
// which has no rename that refuses to replace in one step.
enum class Drive { temporary, ntfs };

std::optional<fs::path> base_of(Drive drive) {
    return drive == Drive::ntfs ? ntfs_drive().folder : fs::temp_directory_path();
}

std::string drive_name(Drive drive) { return drive == Drive::ntfs ? "on_ntfs" : "on_temporary"; }

struct RenameCase {
    const char* label;
    bool folder;                        // a folder to rename, else a file
    void (*at_target)(const fs::path&); // what is at the target before; nothing if null
};

void empty_folder(const fs::path& target) { make_folders(target); }
void full_folder(const fs::path& target) { write_file(target / "theirs.txt", "theirs"); }
void a_file(const fs::path& target) { write_file(target, "theirs"); }

void PrintTo(const RenameCase& c, std::ostream* out) { *out << c.label; }
void PrintTo(Drive drive, std::ostream* out) { *out << drive_name(drive); }

const RenameCase kRenameCases[] = {
    {"folder_to_a_free_name", true, nullptr},
    {"folder_onto_an_empty_folder", true, empty_folder},
    {"folder_onto_a_folder", true, full_folder},
    {"folder_onto_a_file", true, a_file},
    {"file_to_a_free_name", false, nullptr},
    {"file_onto_a_file", false, a_file},
    {"file_onto_an_empty_folder", false, empty_folder},
};

class NoReplaceRename : public ::testing::TestWithParam<std::tuple<Drive, RenameCase>> {};

// Renamed when nothing is at the target; otherwise refused with both entries as they
// were, whether or not the file system can refuse to replace in one step.
TEST_P(NoReplaceRename, RenamesOnlyOntoAFreeName) {
    const auto& [drive, c] = GetParam();
    const auto base = base_of(drive);
    if (!base) {
        GTEST_SKIP() << ntfs_drive().why_not;
    }
    Scratch disk(*base);
    const fs::path from = disk / "from";
    const fs::path to = disk / "to";
    c.folder ? write_file(from / "mine.txt", "mine") : write_file(from, "mine");
    if (c.at_target) {
        c.at_target(to);
    }
    const Signature source = signature_of(from);
    const Signature target = signature_of(to);

    const std::error_code error = rename_no_replace(from, to);

    if (c.at_target) {
        EXPECT_TRUE(error) << "something was replaced";
        EXPECT_EQ(signature_of(from), source);
        EXPECT_EQ(signature_of(to), target);
    } else {
        EXPECT_FALSE(error) << error.message();
        EXPECT_FALSE(entry_exists(from));
        EXPECT_EQ(signature_of(to), source);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NoReplaceRename,
                         ::testing::Combine(::testing::Values(Drive::temporary, Drive::ntfs),
                                            ::testing::ValuesIn(kRenameCases)),
                         [](const auto& info) {
                             return drive_name(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).label;
                         });

// A move by rename, a move that copies, and a deletion, each on an NTFS drive, where
// every job record and every set-aside takes a rename that refuses to replace.
TEST(NtfsDrive, MovesAndDeletesAMod) {
    const auto& ntfs = ntfs_drive();
    if (!ntfs.folder) {
        GTEST_SKIP() << ntfs.why_not;
    }
    Scratch disk(*ntfs.folder);
    const fs::path enabled = disk / "game/mods/Sample";
    const fs::path disabled = disk / "game/mods_disabled/Sample";
    make_sample_mod(enabled);
    make_folders(disabled.parent_path());
    const Signature mod = signature_of(enabled);

    const FolderMove renamed = move_folder(enabled, disabled);
    ASSERT_EQ(renamed.outcome, MoveOutcome::moved)
        << renamed.failures.at(0).error.message() << ": " << renamed.failures.at(0).path;
    EXPECT_FALSE(renamed.copied);
    EXPECT_EQ(signature_of(disabled), mod);

    const FolderMove copied = move_folder(disabled, enabled, [](const fs::path&, const fs::path&) {
        return std::make_error_code(std::errc::cross_device_link);
    });
    ASSERT_EQ(copied.outcome, MoveOutcome::moved)
        << copied.failures.at(0).error.message() << ": " << copied.failures.at(0).path;
    EXPECT_EQ(signature_of(enabled), mod);
    EXPECT_FALSE(entry_exists(disabled));

    const FileFailures deleted = delete_folder(enabled);
    ASSERT_TRUE(deleted.empty()) << deleted[0].error.message() << ": " << deleted[0].path;
    EXPECT_FALSE(entry_exists(enabled));
    EXPECT_TRUE(fs::is_empty(disk / "game/mods")) << "work folders left behind";
    EXPECT_EQ(std::distance(fs::directory_iterator(disk / "game"), fs::directory_iterator()), 2)
        << "work folders left behind";
}

} // namespace
} // namespace corvane::fileops::testing
