#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The one kit of file trees for every test suite, free of Qt: the file-operation
// tests run it natively on Linux and, built with MinGW, under Wine; the core and
// window tests use it too. Only what differs by system is written twice
// (disk_linux.cpp, disk_windows.cpp).
namespace corvane::fileops::testing {

// The name of each folder of a long chain, thirty characters long.
inline constexpr char kChainFolder[] = "a_folder_name_of_thirty_chars_";

// A temporary folder below `base` (the system's temporary folder by default),
// removed with everything in it at the end of the test.
class Scratch {
public:
    explicit Scratch(const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path operator/(const std::string& relative) const { return root_ / relative; }

    // Creates the folder `relative` (with parents) and returns its path.
    std::filesystem::path make_dir(const std::string& relative) const;
    // Writes the file `relative` (creating its parents) and returns its path.
    std::filesystem::path write_file(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path root_;
};

// A folder on another file system than the temporary folder, where the system has
// one (tmpfs at /dev/shm on Linux, Z:\dev\shm under Wine); nothing otherwise.
std::optional<std::filesystem::path> other_file_system();

// These work past 260 characters on Windows too.
void make_folders(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);
std::string read_file(const std::filesystem::path& path);

// A chain of folders below `top` whose deepest file lies past `length` characters
// of path; returns that file's path. Its content is "bottom". Made past any limit
// on path length: by \\?\ paths on Windows, through folder descriptors elsewhere.
std::filesystem::path make_long_chain(const std::filesystem::path& top, std::size_t length);

// Sets an old modification time on the entry itself, so a copy that loses times shows.
void set_old_time(const std::filesystem::path& path, int offset_seconds);
// Makes a file read-only: no write bits on POSIX, the READONLY attribute on Windows.
void make_read_only(const std::filesystem::path& file);

// Makes `link` a symbolic link to the folder `target`. Under Wine, where Win32
// cannot make links, a Unix link is made, which Win32 sees as a reparse point.
bool make_folder_link(const std::filesystem::path& target, const std::filesystem::path& link);

// Makes `link` a symbolic link to the file `target`, a Unix link under Wine, which
// Win32 lists as the plain file it points to.
bool make_file_link(const std::filesystem::path& target, const std::filesystem::path& link);

// Whether the file is read-only: no write bits on POSIX, the READONLY attribute on
// Windows.
bool is_read_only(const std::filesystem::path& file);

// Whether the system removes a link itself when asked to (Wine 8 removes what a
// link points to instead, so its links can only be left alone).
bool links_are_removable();
// Whether links inside a tree can be copied as links (Wine 8 can make none).
bool links_are_copyable();

// An entry that cannot be copied: a fifo on POSIX; on Windows a file that, once
// held, stays open without sharing for as long as this lives.
class Uncopyable {
public:
    virtual ~Uncopyable() = default;
    virtual void hold() {}
};
std::unique_ptr<Uncopyable> make_uncopyable(const std::filesystem::path& path);

// Makes the entry at `path` impossible to remove for as long as the result lives: a
// file held open without sharing on Windows; immutable (as root) or in a read-only
// folder (as a user) on Linux. Nothing where the system offers neither.
class Pinned {
public:
    virtual ~Pinned() = default;
};
std::unique_ptr<Pinned> pin(const std::filesystem::path& path);

// Everything a copy must keep, entry by entry (relative path to type, time,
// read-only state, and content), read without following links.
using Signature = std::map<std::string, std::string>;
Signature signature_of(const std::filesystem::path& root);

// `content` itself when short, else its size and a checksum, for readable failures.
std::string digest(const std::string& content);

// Whether anything, a dangling link included, is at `path`.
bool entry_exists(const std::filesystem::path& path);

// Every file named `name` below `root`, wherever a move or deletion left it.
std::vector<std::filesystem::path> files_named(const std::filesystem::path& root,
                                               const std::string& name);

} // namespace corvane::fileops::testing
