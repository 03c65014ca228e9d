#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace corvane::testing {

// Everything a copy must keep, entry by entry (relative path to a description of
// type, permission bits, modification time, and content or link target), read
// without following links.
using TreeSignature = std::map<std::string, std::string>;
TreeSignature signature_of(const std::filesystem::path& root);

// Builds a small mod with the shapes that matter: nested folders, a read-only
// folder, files with unusual modes and old times, a link inside pointing outside
// the mod at `outside`, a dangling link and an empty folder.
void make_sample_mod(const std::filesystem::path& mod, const std::filesystem::path& outside);

// Builds a chain of `depth` folders named "d" below `root`, with a file "leaf" at
// the bottom, deeper than the longest path the system accepts; returns `root`.
std::filesystem::path make_deep_tree(const std::filesystem::path& root, int depth);
// The content of that leaf, read through folder descriptors; "" when missing.
std::string read_deep_leaf(const std::filesystem::path& root, int depth);

// A mod that is itself a link: a real folder at `real` holding `file` with content
// `content`, and a link to it at `link`, parents made as needed.
void make_link_mod(const std::filesystem::path& real, const std::filesystem::path& link,
                   const std::string& file, const std::string& content);

// Runs `body` in a child process as the unprivileged user "nobody" and returns its
// exit code (or 128 + signal). Files the child must reach should be given to that
// user first with give_to_nobody.
int run_as_nobody(const std::function<int()>& body);
void give_to_nobody(const std::filesystem::path& root);
bool running_as_root();

// Sets or clears the immutable flag; false where the file system or rights lack it.
bool set_immutable(const std::filesystem::path& path, bool immutable);

// Every file named `name` below `root`, wherever a move or deletion left it.
std::vector<std::filesystem::path> files_named(const std::filesystem::path& root,
                                               const std::string& name);

} // namespace corvane::testing
