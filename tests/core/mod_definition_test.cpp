#include "modlibrary/mod_definition.h"
#include "support/file_kit.h"

#include <gtest/gtest.h>

namespace corvane::testing {
namespace {

namespace fs = std::filesystem;

TEST(ModDefinition, ReadsTheFieldsAsTheModLoaderDoes) {
    struct Case {
        const char* why;
        const char* text;
        const char* name;
        const char* version;
        bool relaxed;
    };
    const Case cases[] = {
        {"strict JSON", R"({"name": "Bots", "version": "1.2", "author": "Ann"})", "Bots", "1.2",
         false},
        {"a number where a text belongs is shown as written", R"({"name": "N", "version": 2.5})",
         "N", "2.5", false},
        {"line comments and block comments",
         "{\n// who\n\"name\": \"C\", /* v */ \"version\": \"1\"}", "C", "1", true},
        {"a trailing comma in an object and a list",
         R"({"name": "T", "hooks": [{"hook_id": "x"},], "version": "3",})", "T", "3", true},
        {"comment markers inside a string stay text",
         R"({"name": "a // b /* c */", "version": ",]"})", "a // b /* c */", ",]", false},
    };
    for (const Case& c : cases) {
        const ModDefinition definition = parse_mod_definition(QByteArrayView(c.text));
        EXPECT_FALSE(definition.error) << c.why << ": " << definition.error->toStdString();
        EXPECT_EQ(definition.name, c.name) << c.why;
        EXPECT_EQ(definition.version, c.version) << c.why;
        EXPECT_EQ(definition.relaxed, c.relaxed) << c.why;
    }
}

TEST(ModDefinition, SaysWhereAFileDoesNotParse) {
    struct Case {
        const char* why;
        const char* text;
        const char* place;
    };
    const Case cases[] = {
        {"missing comma between members", "{\n  \"name\": \"A\"\n  \"version\": \"1\"\n}",
         "line 3"},
        {"unterminated string", "{\"name\": \"A", "line 1"},
        {"a list at the top is no definition", "[1, 2]", nullptr},
        {"empty file", "", "line 1"},
    };
    for (const Case& c : cases) {
        const ModDefinition definition = parse_mod_definition(QByteArrayView(c.text));
        ASSERT_TRUE(definition.error) << c.why;
        if (c.place) {
            EXPECT_TRUE(definition.error->contains(QLatin1String(c.place)))
                << c.why << ": " << definition.error->toStdString();
        }
        EXPECT_TRUE(definition.name.isEmpty()) << c.why;
    }
}

TEST(ModDefinition, ReadsModTxtElseModJsonFromTheFolderTop) {
    Scratch disk;
    disk.write_file("both/mod.txt", R"({"name": "From txt"})");
    disk.write_file("both/mod.json", R"({"name": "From json"})");
    disk.write_file("json/mod.json", R"({"name": "From json"})");
    disk.write_file("deeper/inner/mod.txt", R"({"name": "Inner"})");
    disk.make_dir("folder_named_mod_txt/mod.txt");

    EXPECT_EQ(read_mod_definition(disk / "both")->name, "From txt");
    EXPECT_EQ(read_mod_definition(disk / "json")->file, "mod.json");
    EXPECT_FALSE(read_mod_definition(disk / "deeper")) << "only the top level counts";
    EXPECT_FALSE(read_mod_definition(disk / "folder_named_mod_txt"));
}

TEST(ModDefinition, AnUnreadableFileGivesTheSystemsMessage) {
    if (!running_as_root()) {
        GTEST_SKIP() << "needs root to test as the unprivileged user nobody";
    }
    Scratch disk;
    const fs::path file = disk.write_file("Locked/mod.txt", R"({"name": "L"})");
    fs::permissions(file, fs::perms::none);
    give_to_nobody(disk.root());
    fs::permissions(disk.root(), fs::perms(0755));
    const int code = run_as_nobody([&] {
        const auto definition = read_mod_definition(disk / "Locked");
        return definition && definition->error && definition->error->contains("ermission") &&
                       definition->error->contains(QString::fromStdString(file.string()))
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0);
}

} // namespace
} // namespace corvane::testing
