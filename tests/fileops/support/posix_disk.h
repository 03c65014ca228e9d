#pragma once

#include <filesystem>
#include <functional>

// What only POSIX systems offer the tests: other users and the immutable flag.
namespace corvane::fileops::testing {

bool running_as_root();
// Gives everything below `root`, `root` included, to the unprivileged user "nobody".
void give_to_nobody(const std::filesystem::path& root);
// Runs `body` in a child process as "nobody" and returns its exit code (or 128 +
// signal); files the child must reach should be given to that user first.
int run_as_nobody(const std::function<int()>& body);
// Sets or clears the immutable flag; false where the file system or rights lack it.
bool set_immutable(const std::filesystem::path& path, bool immutable);

} // namespace corvane::fileops::testing
