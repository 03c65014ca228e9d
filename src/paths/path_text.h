#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace corvane {

// Paths travel between the file system and the screen only through these. On POSIX
// systems a name is a byte string that need not be valid UTF-8: each byte that is
// not is shown as \xHH (a backslash that would read as one as \x5C), so different
// names always look different and path_from_text gives back the same bytes.
QString path_to_text(const std::filesystem::path& path);
std::filesystem::path path_from_text(const QString& text);

// A file name as the system gives it, as text (see path_to_text).
QString native_text(std::string_view name);
QString native_text(std::wstring_view name);

// A path as Corvane shows it to the user, in the normal form of the host system.
QString display_path(const std::filesystem::path& path);

// Joins a relative folder written with "/" between its components, using the
// platform's own separator.
std::filesystem::path join_relative(const std::filesystem::path& base, const QString& relative);

// Existence and folder tests as Corvane makes them everywhere: links are followed,
// and a test that itself fails (no access, a name too long) answers no.
bool path_exists(const std::filesystem::path& path);
bool is_folder(const std::filesystem::path& path);

} // namespace corvane
