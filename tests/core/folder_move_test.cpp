#include "fileops/no_replace_rename.h"
#include "modlibrary/folder_move.h"
#include "modlibrary/mod_deletion.h"
#include "paths/path_text.h"
#include "support/temp_tree.h"
#include "support/tree_signature.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

// What a move may leave behind. Anything else (the mod in neither place, or half of
// it anywhere) is a lost mod.
enum class Outcome { Moved, Stayed, CopiedButSourceRemains };

struct World {
    TempTree disk;
    std::string name;
    fs::path source;
    fs::path target;
    fs::path outside;
    TreeSignature appeared; // what stood at the target right before the rename

    explicit World(const std::string& mod_name)
        : name(mod_name), source(disk / "game/mods" / mod_name),
          target(disk / "game/mods_disabled" / mod_name), outside(disk / "outside") {
        disk.make_dir("game/mods_disabled");
        make_sample_mod(source, outside);
    }
};

using Prepare = std::function<void(World&)>;

struct MoveCase {
    const char* label;
    std::string name = "Sample Mod";
    bool rename_fails = false; // every mod then takes the copy path
    Prepare prepare = [](World&) {};
    // Makes something appear at the target right before the rename.
    Prepare appear = nullptr;
    Outcome outcome = Outcome::Moved;
    const char* error_mentions = "";
    bool needs_immutable = false;
    bool as_nobody = false;
};

void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.label; }

std::error_code forced_failure(const fs::path&, const fs::path&) {
    return std::make_error_code(std::errc::cross_device_link);
}

RenameFunction rename_for(const MoveCase& c, World& world) {
    RenameFunction base = c.rename_fails ? RenameFunction(forced_failure)
                                         : RenameFunction(fileops::rename_no_replace);
    if (!c.appear) {
        return base;
    }
    return [&world, appear = c.appear, base](const fs::path& from, const fs::path& to) {
        appear(world);
        world.appeared = signature_of(world.target);
        return base(from, to);
    };
}

class MoveFaults : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveFaults, NeverLosesOrHalvesTheMod) {
    const MoveCase& c = GetParam();
    if (c.as_nobody && !running_as_root()) {
        GTEST_SKIP() << "dropping privileges needs root";
    }
    World world(c.name);
    c.prepare(world);
    if (c.needs_immutable && !set_immutable(world.source / "lua" / "main.lua", true)) {
        GTEST_SKIP() << "this file system cannot mark files immutable";
    }
    const TreeSignature mod_before = signature_of(world.source);
    const TreeSignature outside_before = signature_of(world.outside);
    const RenameFunction rename = rename_for(c, world);

    std::optional<QString> failure;
    if (c.as_nobody) {
        give_to_nobody(world.disk.root());
        const int code = run_as_nobody(
            [&] { return move_mod_folder(world.source, world.target, rename) ? 1 : 0; });
        failure = code == 0 ? std::nullopt : std::optional<QString>(QStringLiteral("failed"));
    } else {
        failure = move_mod_folder(world.source, world.target, rename);
    }
    const std::vector<fs::path> immutable =
        c.needs_immutable ? files_named(world.disk / "game", "main.lua") : std::vector<fs::path>{};
    for (const fs::path& file : immutable) {
        set_immutable(file, false);
    }

    EXPECT_EQ(signature_of(world.outside), outside_before) << "links were followed";
    switch (c.outcome) {
    case Outcome::Moved:
        EXPECT_FALSE(failure) << failure->toStdString();
        EXPECT_FALSE(fs::exists(fs::symlink_status(world.source)));
        EXPECT_EQ(signature_of(world.target), mod_before);
        break;
    case Outcome::Stayed:
        ASSERT_TRUE(failure);
        EXPECT_EQ(signature_of(world.source), mod_before);
        // Whatever appeared at the target is left exactly as it was; otherwise
        // nothing of a partial copy may remain there.
        EXPECT_EQ(signature_of(world.target), world.appeared);
        break;
    case Outcome::CopiedButSourceRemains:
        ASSERT_TRUE(failure);
        // What remains is kept where the game does not load it as half a mod, and named.
        EXPECT_EQ(signature_of(world.target), mod_before);
        EXPECT_FALSE(fs::exists(world.source));
        EXPECT_TRUE(std::any_of(immutable.begin(), immutable.end(), [&](const fs::path& file) {
            return failure->contains(display_path(file.parent_path().parent_path()));
        })) << failure->toStdString();
        break;
    }
    if (failure && *c.error_mentions) {
        EXPECT_TRUE(failure->contains(QString::fromUtf8(c.error_mentions)))
            << failure->toStdString();
    }
}

void make_fifo(World& world) { ::mkfifo((world.source / "lua" / "pipe").c_str(), 0644); }
void remove_target_folder(World& world) { fs::remove(world.target.parent_path()); }
void unreadable_file(World& world) { fs::permissions(world.source / "mod.txt", fs::perms::none); }
void empty_folder_appears(World& world) { fs::create_directory(world.target); }
void file_appears(World& world) { std::ofstream(world.target) << "someone else's"; }
void link_appears(World& world) { fs::create_directory_symlink(world.outside, world.target); }
void dangling_link_appears(World& world) { fs::create_symlink("nowhere", world.target); }

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveFaults,
    ::testing::Values(
        MoveCase{.label = "rename"},
        MoveCase{.label = "copy_keeps_times_modes_and_links", .rename_fails = true},
        MoveCase{.label = "copy_creates_missing_target_folder",
                 .rename_fails = true,
                 .prepare = remove_target_folder},
        MoveCase{.label = "rename_into_missing_folder_falls_back_to_copy",
                 .prepare = remove_target_folder},
        MoveCase{.label = "name_not_utf8", .name = "caf\xe9 \xff mod", .rename_fails = true},
        MoveCase{.label = "name_with_quotes_and_dash",
                 .name = "-rf \"quoted\" 'mod' $(x)",
                 .rename_fails = true},
        MoveCase{.label = "fifo_cannot_be_copied",
                 .rename_fails = true,
                 .prepare = make_fifo,
                 .outcome = Outcome::Stayed,
                 .error_mentions = "pipe"},
        MoveCase{.label = "read_only_folders_as_a_user", .rename_fails = true, .as_nobody = true},
        MoveCase{.label = "unreadable_file",
                 .rename_fails = true,
                 .prepare = unreadable_file,
                 .outcome = Outcome::Stayed,
                 .as_nobody = true},
        MoveCase{.label = "empty_folder_appears",
                 .appear = empty_folder_appears,
                 .outcome = Outcome::Stayed},
        MoveCase{.label = "empty_folder_appears_on_copy_path",
                 .rename_fails = true,
                 .appear = empty_folder_appears,
                 .outcome = Outcome::Stayed},
        MoveCase{.label = "file_appears", .appear = file_appears, .outcome = Outcome::Stayed},
        MoveCase{.label = "link_appears", .appear = link_appears, .outcome = Outcome::Stayed},
        MoveCase{.label = "dangling_link_appears",
                 .rename_fails = true,
                 .appear = dangling_link_appears,
                 .outcome = Outcome::Stayed},
        MoveCase{.label = "source_cannot_be_removed",
                 .rename_fails = true,
                 .outcome = Outcome::CopiedButSourceRemains,
                 .error_mentions = "main.lua",
                 .needs_immutable = true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MoveAcrossFileSystems, CopiesAndRemovesTheSource) {
    struct stat shm {
    }, tmp{};
    TempTree work;
    if (::stat("/dev/shm", &shm) != 0 || ::stat(work.root().c_str(), &tmp) != 0 ||
        shm.st_dev == tmp.st_dev) {
        GTEST_SKIP() << "/dev/shm is not a separate file system here";
    }
    const fs::path shm_root = fs::path("/dev/shm") / work.root().filename();
    fs::create_directories(shm_root / "mods");
    const fs::path source = shm_root / "mods" / "Sample Mod";
    make_sample_mod(source, work / "outside");
    const TreeSignature before = signature_of(source);
    const fs::path target = work / "game/mods_disabled/Sample Mod";

    const auto failure = move_mod_folder(source, target);

    EXPECT_FALSE(failure) << failure->toStdString();
    EXPECT_FALSE(fs::exists(source));
    EXPECT_EQ(signature_of(target), before);
    fs::remove_all(shm_root);
}

TEST(MoveLinkMod, MovesTheLinkNotWhatItPointsTo) {
    TempTree disk;
    const fs::path real = disk / "elsewhere/RealMod";
    const fs::path link = disk / "game/mods/LinkMod";
    make_link_mod(real, link, "mod.txt", "real");
    const TreeSignature real_before = signature_of(real);

    // Into an existing folder: an equal link is made there.
    disk.make_dir("game/mods_disabled");
    EXPECT_FALSE(move_mod_folder(link, disk / "game/mods_disabled/LinkMod", forced_failure));
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(disk / "game/mods_disabled/LinkMod"), real);

    // Into a missing folder: no parent is made for a link, and the link stays.
    const auto failure = move_mod_folder(disk / "game/mods_disabled/LinkMod",
                                         disk / "game/Maps/LinkMod", forced_failure);
    EXPECT_TRUE(failure);
    EXPECT_FALSE(fs::exists(disk / "game/Maps"));
    EXPECT_EQ(fs::read_symlink(disk / "game/mods_disabled/LinkMod"), real);
    EXPECT_EQ(signature_of(real), real_before);
}

TEST(MoveDeepTree, CopiesAndRemovesTreesDeeperThanAPathCanName) {
    TempTree disk;
    constexpr int kDepth = 3000;
    ASSERT_FALSE(make_deep_tree(disk / "game/mods/Deep", kDepth).empty());
    disk.make_dir("game/mods_disabled");
    const auto failure =
        move_mod_folder(disk / "game/mods/Deep", disk / "game/mods_disabled/Deep", forced_failure);
    EXPECT_FALSE(failure) << failure->toStdString();
    EXPECT_FALSE(fs::exists(disk / "game/mods/Deep"));
    EXPECT_EQ(read_deep_leaf(disk / "game/mods_disabled/Deep", kDepth), "bottom");
    EXPECT_FALSE(delete_mod_folder(disk / "game/mods_disabled/Deep"));
}

} // namespace
} // namespace corvane::testing
