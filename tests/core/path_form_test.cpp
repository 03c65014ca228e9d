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

TEST(PathText, KeepsNamesThatAreNotUtf8) {
    const std::filesystem::path odd("mods/caf\xe9-\xff");
    EXPECT_EQ(path_from_text(path_to_text(std::filesystem::path("mods/ünï"))),
              std::filesystem::path("mods/ünï"));
    // Shown with replacement characters, never dropped.
    EXPECT_EQ(display_path(odd), QStringLiteral("mods/caf\uFFFD-\uFFFD"));
}

} // namespace
} // namespace corvane
