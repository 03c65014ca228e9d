#include "paths/path_form.h"
#include "paths/path_text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct PathCase {
    PathFlavour flavour;
    const char* input;
    const char* expected;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << c.input << '"'; }

class NormalForm : public ::testing::TestWithParam<PathCase> {};

TEST_P(NormalForm, WritesThePathInItsNormalForm) {
    const PathCase& c = GetParam();
    EXPECT_EQ(normal_form(c.input, c.flavour), c.expected) << "input: " << c.input;
}

constexpr auto P = PathFlavour::Posix;
constexpr auto W = PathFlavour::Windows;

INSTANTIATE_TEST_SUITE_P(
    Posix, NormalForm,
    ::testing::Values(PathCase{P, "", "."}, PathCase{P, ".", "."}, PathCase{P, "./", "."},
                      PathCase{P, "/", "/"}, PathCase{P, "///", "/"}, PathCase{P, "/.", "/"},
                      PathCase{P, "/home//user/", "/home/user"}, PathCase{P, "/a/./b/./", "/a/b"},
                      PathCase{P, "a/../b", "a/../b"}, PathCase{P, "../x/..", "../x/.."},
                      PathCase{P, "./games/PAYDAY 2", "games/PAYDAY 2"},
                      PathCase{P, "C:/Program Files/Steam", "C:/Program Files/Steam"},
                      PathCase{P, "back\\slash", "back\\slash"}));

INSTANTIATE_TEST_SUITE_P(
    Windows, NormalForm,
    ::testing::Values(PathCase{W, "", "."}, PathCase{W, "C:/", "C:\\"}, PathCase{W, "C:", "C:"},
                      PathCase{W, "c:\\\\Games\\.\\Steam\\", "c:\\Games\\Steam"},
                      PathCase{W, "C:/Program Files (x86)/Steam/steamapps/common/PAYDAY 2",
                               "C:\\Program Files (x86)\\Steam\\steamapps\\common\\PAYDAY 2"},
                      PathCase{W, "C:relative/x", "C:relative\\x"},
                      PathCase{W, "D:/a/../b", "D:\\a\\..\\b"}, PathCase{W, "/", "\\"},
                      PathCase{W, "\\Games//x", "\\Games\\x"},
                      PathCase{W, "//server/share", "\\\\server\\share\\"},
                      PathCase{W, "\\\\server\\share\\Steam\\.\\lib\\",
                               "\\\\server\\share\\Steam\\lib"},
                      PathCase{W, "//server/share/../x", "\\\\server\\share\\..\\x"},
                      PathCase{W, "a/./b", "a\\b"}, PathCase{W, ".\\", "."},
                      // A name that looks like a drive stays relative (found by fuzzing).
                      PathCase{W, "./\\s:.\\\\", ".\\s:."}, PathCase{W, "a/../c:x", "a\\..\\c:x"}));

// Compared as the system's own text: paths compare equal whichever separator joins
// them, so comparing paths could not tell a wrong separator.
TEST(JoinRelative, JoinsEachComponentWithThePlatformSeparator) {
    using Text = std::filesystem::path::string_type;
    const Text separator(1, std::filesystem::path::preferred_separator);
    const std::filesystem::path joined =
        join_relative("game", QStringLiteral("assets/mod_overrides"));
    EXPECT_EQ(joined.native(), std::filesystem::path("game").native() + separator +
                                   std::filesystem::path("assets").native() + separator +
                                   std::filesystem::path("mod_overrides").native());
}

// A name is shown with each byte that is not UTF-8 as \xHH, so two names that differ
// only there never look alike, and its text gives back the same bytes.
TEST(PathText, NamesThatAreNotUtf8LookDifferentAndComeBackWhole) {
    struct Case {
        const char* reason;
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"UTF-8 as it is", "mods/caf\xc3\xa9 \xc3\xbc", QStringLiteral("mods/caf\u00e9 \u00fc")},
        {"a Latin-1 byte", "mods/Caf\xe8", QStringLiteral("mods/Caf\\xE8")},
        {"the byte next to it", "mods/Caf\xe9", QStringLiteral("mods/Caf\\xE9")},
        {"bytes no UTF-8 starts with", "mods/\xff\xfe-", QStringLiteral("mods/\\xFF\\xFE-")},
        {"a cut sequence", "mods/a\xc3", QStringLiteral("mods/a\\xC3")},
        {"an overlong slash", "mods/\xc0\xaf", QStringLiteral("mods/\\xC0\\xAF")},
        {"a surrogate", "mods/\xed\xa0\x80", QStringLiteral("mods/\\xED\\xA0\\x80")},
        {"a backslash that reads as an escape", "mods/a\\x41", QStringLiteral("mods/a\\x5Cx41")},
        {"a backslash that does not", "mods/a\\b", QStringLiteral("mods/a\\b")},
    };
    for (const Case& c : cases) {
        const std::filesystem::path path(c.bytes);
        EXPECT_EQ(path_to_text(path), c.shown) << c.reason;
        EXPECT_EQ(display_path(path), c.shown) << c.reason;
        EXPECT_EQ(path_from_text(c.shown), path) << c.reason;
    }
}

} // namespace
} // namespace corvane
