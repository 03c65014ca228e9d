#include "fileops/held_record.h"
#include "fileops/job_record.h"
#include "fileops/work_folders.h"
#include "fileops/work_job.h"
#include "fileops/work_recovery.h"
#include "support/disk.h"
#include "support/sample_mod.h"

#include <gtest/gtest.h>
#include <optional>

namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;
using Kind = WorkLeftover::Kind;

// A game folder with one mod and one job in its work folder, as a move or a deletion
// cut short at some moment leaves them.
struct CutShort {
    Scratch disk;
    fs::path game = disk / "game";
    fs::path source = fs::absolute(disk / "game/mods/Sample");
    fs::path target = fs::absolute(disk / "game/mods_disabled/Sample");
    fs::path job = disk / "game/.corvane-work/move-1";
    Signature mod;
    Signature theirs; // what someone else put at the target, if anything
    std::optional<HeldRecord> running;

    CutShort() {
        make_sample_mod(source);
        make_folders(target.parent_path());
        mod = signature_of(source);
        make_folders(job);
    }
    void record(JobRecord::Kind kind = JobRecord::Kind::move) {
        write_file(job / kRecordName, JobRecord{kind, source, target}.to_text());
    }
    void copy_as(const char* name) { make_sample_mod(job / name); }
    void set_source_aside() { fs::rename(source, job / kOriginal); }
};

void unfinished_copy(CutShort& s) {
    s.record();
    write_file(s.job / kPartialCopy / "mod.txt", "{}");
}
void copy_beside_source(CutShort& s) {
    s.record();
    s.copy_as(kCompleteCopy);
}
void source_set_aside(CutShort& s) {
    copy_beside_source(s);
    s.set_source_aside();
}
void target_taken_meanwhile(CutShort& s) {
    source_set_aside(s);
    write_file(s.target / "theirs.txt", "another mod of that name");
    s.theirs = signature_of(s.target);
}
// Once its copy is in place, the original is renamed again before it is taken apart.
void copy_in_place_original_half_gone(CutShort& s) {
    s.record();
    s.set_source_aside();
    make_sample_mod(s.target);
    fs::rename(s.job / kOriginal, s.job / kTakenApart);
    fs::remove_all(s.job / kTakenApart / "lua/deep"); // read-only files are not for remove_all
}
void copy_taken_back(CutShort& s) {
    s.record();
    s.set_source_aside();
}
void deletion_half_done(CutShort& s) {
    s.record(JobRecord::Kind::deletion);
    s.set_source_aside();
    fs::remove_all(s.job / kOriginal / "lua/deep"); // read-only files are not for remove_all
}
// Someone removed the mod by hand after the refresh that reported the copy beside it.
void copy_whose_source_was_removed_since(CutShort& s) {
    copy_beside_source(s);
    fs::rename(s.source, s.disk / "removed");
}
// The moved mod was deleted after the refresh that reported what was left of its
// original.
void original_half_gone_whose_mod_was_deleted_since(CutShort& s) {
    copy_in_place_original_half_gone(s);
    fs::rename(s.target, s.disk / "deleted");
}
void only_a_record(CutShort& s) { s.record(); }
void record_cut_short(CutShort& s) { write_file(s.job / "job.tmp", "corvane-job 1\nmo"); }
void unreadable_record(CutShort& s) {
    write_file(s.job / kRecordName, "something else");
    s.copy_as(kCompleteCopy);
}
void still_running(CutShort& s) {
    s.running.emplace();
    ASSERT_FALSE(
        s.running->write(s.job / kRecordName, JobRecord{{}, s.source, s.target}.to_text()));
    s.copy_as(kPartialCopy);
}

enum class Where { Source, Target, Gone };

struct RecoveryCase {
    const char* label;
    void (*arrange)(CutShort&);
    std::optional<Kind> left; // what is reported, if anything
    bool finished = false;    // the copy was put in place
    bool restored = false;    // the original was put back
    Where mod_after = Where::Source;
};

void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.label; }

std::vector<fs::path> paths_if(bool wanted, const fs::path& path) {
    return wanted ? std::vector<fs::path>{path} : std::vector<fs::path>{};
}

class Recovery : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(Recovery, FinishesOnlyWhatIsSafeAndReportsTheRest) {
    const RecoveryCase& c = GetParam();
    CutShort s;
    c.arrange(s);
    const fs::path whole = c.mod_after == Where::Source ? s.source : s.target;
    const fs::path other = c.mod_after == Where::Source ? s.target : s.source;
    const Signature mod = c.mod_after == Where::Gone ? Signature{} : s.mod;

    const WorkRecovery recovery = recover_work(std::vector<fs::path>{s.game / kWorkFolderName});

    EXPECT_TRUE(recovery.failures.empty()) << recovery.failures.front().error.message();
    EXPECT_EQ(recovery.finished, paths_if(c.finished, s.target));
    EXPECT_EQ(recovery.restored, paths_if(c.restored, s.source));
    EXPECT_EQ(signature_of(whole), mod);
    EXPECT_EQ(signature_of(other), s.theirs) << "never replaced, never in both places";
    if (!c.left) {
        EXPECT_TRUE(recovery.leftovers.empty());
        EXPECT_EQ(entry_exists(s.job), s.running.has_value()) << "a running job is left alone";
        return;
    }
    ASSERT_EQ(recovery.leftovers.size(), 1u);
    const WorkLeftover& leftover = recovery.leftovers.front();
    EXPECT_EQ(leftover.kind, *c.left);
    EXPECT_EQ(leftover.folder, s.job);

    EXPECT_TRUE(clean_up_work(leftover.folder).empty());
    EXPECT_FALSE(entry_exists(s.game / kWorkFolderName));
    EXPECT_EQ(signature_of(whole), mod);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Recovery,
    ::testing::Values(
        RecoveryCase{"copy_cut_short_is_reported", unfinished_copy, Kind::unfinished_copy},
        RecoveryCase{"complete_copy_beside_its_source_is_reported", copy_beside_source,
                     Kind::copy_beside_source},
        RecoveryCase{"complete_copy_whose_source_is_set_aside_is_put_in_place", source_set_aside,
                     Kind::original_after_move, true, false, Where::Target},
        RecoveryCase{"taken_target_name_is_never_replaced_and_the_source_goes_back",
                     target_taken_meanwhile, Kind::copy_beside_source, false, true},
        RecoveryCase{"original_half_taken_apart_is_reported", copy_in_place_original_half_gone,
                     Kind::original_after_move, false, false, Where::Target},
        RecoveryCase{"source_set_aside_without_a_copy_goes_back", copy_taken_back, std::nullopt,
                     false, true},
        RecoveryCase{"copy_whose_source_was_removed_since_is_not_put_in_place",
                     copy_whose_source_was_removed_since, Kind::copy_not_placed, false, false,
                     Where::Gone},
        RecoveryCase{"original_half_taken_apart_never_goes_back_once_its_mod_is_deleted",
                     original_half_gone_whose_mod_was_deleted_since, Kind::original_after_move,
                     false, false, Where::Gone},
        RecoveryCase{"deletion_cut_short_is_reported", deletion_half_done,
                     Kind::original_of_deletion, false, false, Where::Gone},
        RecoveryCase{"job_holding_nothing_is_removed", only_a_record, std::nullopt},
        RecoveryCase{"record_cut_short_is_removed", record_cut_short, std::nullopt},
        RecoveryCase{"unreadable_record_is_reported_and_nothing_moved", unreadable_record,
                     Kind::unknown},
        RecoveryCase{"running_job_is_left_alone", still_running, std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// The paths in a record come back exactly, whatever characters they hold.
TEST(JobRecordText, KeepsEveryPath) {
    for (const fs::path& path :
         {fs::path("/games/PAYDAY 2/mods/100%_real"), fs::path("/games/line\nbreak/mod%0A"),
          fs::path(u8"/spiele/Überfall ☺/mods/über")}) {
        const JobRecord record{JobRecord::Kind::move, path, path / "to"};
        const auto read = JobRecord::from_text(record.to_text());
        ASSERT_TRUE(read) << path;
        EXPECT_EQ(read->source, record.source);
        EXPECT_EQ(read->target, record.target);
    }
    const std::string text = JobRecord{JobRecord::Kind::deletion, "/a", {}}.to_text();
    EXPECT_TRUE(JobRecord::from_text(text));
    EXPECT_FALSE(JobRecord::from_text(text.substr(0, text.size() - 2))) << "a record cut short";
}

} // namespace
} // namespace corvane::fileops::testing
