#include "fileops/file_text.h"
#include "fileops/folder_files.h"
#include "support/disk.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace corvane::fileops::testing {
namespace {

namespace fs = std::filesystem;

// A mods folder as a list reads it: what each name below it holds.
struct FileCase {
    const char* name;
    fs::path relative;
    std::errc expected; // std::errc() when the text is read
    std::string text;
};

void make_mods(const fs::path& mods) {
    write_file(mods / "Plain/mod.txt", R"({ "name": "Plain" })");
    write_file(mods / "Empty/mod.txt", "");
    make_folders(mods / "NoFile");
    make_folders(mods / "Folder/mod.txt");
    write_file(mods / "AFile", "not a folder");
    write_file(mods / "Big/mod.txt", std::string(100, 'x'));
}

const FileCase kCases[] = {
    {"AFileIsRead", "Plain/mod.txt", std::errc(), R"({ "name": "Plain" })"},
    {"AnEmptyFileIsReadEmpty", "Empty/mod.txt", std::errc(), ""},
    {"NoFileIsNotFound", "NoFile/mod.txt", std::errc::no_such_file_or_directory, ""},
    {"NoFolderIsNotFound", "Missing/mod.txt", std::errc::no_such_file_or_directory, ""},
    {"AFileOnTheWayIsNotFound", "AFile/mod.txt", std::errc::no_such_file_or_directory, ""},
    {"AFolderOfThatNameIsAFolder", "Folder/mod.txt", std::errc::is_a_directory, ""},
    {"AFileOverTheLimitIsRefused", "Big/mod.txt", std::errc::file_too_large, ""},
};

class ReadFileText : public ::testing::TestWithParam<FileCase> {};

// Through the folder held open and through the whole path, the same answers.
TEST_P(ReadFileText, AnswersTheSameThroughTheFolderAndThroughThePath) {
    const FileCase& c = GetParam();
    Scratch disk;
    make_mods(disk / "mods");
    const FolderFiles holder(disk / "mods");
    std::string through_folder = "left over";
    std::string through_path = "left over";
    const std::error_code from_folder = holder.read(c.relative, 64, through_folder);
    const std::error_code from_path =
        read_file_text_through_links(disk / "mods" / c.relative, 64, through_path);
    for (const auto& [error, text] :
         {std::pair{from_folder, through_folder}, std::pair{from_path, through_path}}) {
        if (c.expected == std::errc()) {
            EXPECT_FALSE(error) << error.message();
            EXPECT_EQ(text, c.text);
        } else {
            EXPECT_EQ(error, c.expected) << error.message();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadFileText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FolderFiles, ReadsThroughALinkAsTheGameWould) {
    Scratch disk;
    write_file(disk / "elsewhere/mod.txt", "linked");
    make_folders(disk / "mods");
    if (!make_folder_link(disk / "elsewhere", disk / "mods/Linked")) {
        GTEST_SKIP() << "this system makes no folder links here";
    }
    std::string text;
    EXPECT_FALSE(FolderFiles(disk / "mods").read("Linked/mod.txt", 64, text));
    EXPECT_EQ(text, "linked");
}

TEST(FolderFiles, AFolderThatCannotBeOpenedAnswersThroughItsPath) {
    Scratch disk;
    const FolderFiles holder(disk / "mods");
    make_folders(disk / "mods/Late");
    write_file(disk / "mods/Late/mod.txt", "made after");
    std::string text;
    EXPECT_EQ(holder.read("Gone/mod.txt", 64, text), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(holder.read("Late/mod.txt", 64, text));
    EXPECT_EQ(text, "made after");
}

#ifndef _WIN32
// A pipe of that name would hold a reader that opened it for reading until something
// wrote to it: it is never opened for that.
TEST(FolderFiles, APipeIsNeverWaitedFor) {
    Scratch disk;
    make_folders(disk / "mods/Piped");
    ASSERT_EQ(::mkfifo((disk / "mods/Piped/mod.txt").c_str(), 0600), 0);
    std::string text;
    EXPECT_EQ(FolderFiles(disk / "mods").read("Piped/mod.txt", 64, text),
              std::errc::invalid_argument);
}
#endif

} // namespace
} // namespace corvane::fileops::testing
