#pragma once

#include <filesystem>

namespace corvane::fileops::testing {

// The entry at `path` opened by another process without letting it be renamed or
// removed (on Windows: no delete sharing), as a virus scanner or the search indexer
// holds a fresh copy, and let go by that process a moment later of its own accord.
// Once this is made, the other process holds the entry; the destructor waits for it
// to end. A fork on POSIX, where nothing stops a rename; on Windows the test program
// started again, told what to open through its environment.
// With Sharing::deletion the other process shares deletion, as a scanner does that
// lets a file be removed while it reads it: on Windows the name then stays until it
// lets go (without the delete that removes names at once).
enum class Sharing { no_deletion, deletion };

class OpenForAMoment {
public:
    explicit OpenForAMoment(const std::filesystem::path& path,
                            Sharing sharing = Sharing::no_deletion);
    ~OpenForAMoment();
    OpenForAMoment(const OpenForAMoment&) = delete;
    OpenForAMoment& operator=(const OpenForAMoment&) = delete;

    // Whether the other process had the entry open.
    bool opened() const { return opened_; }

private:
    bool opened_ = false;
    long long process_ = -1; // a pid, or a process HANDLE on Windows
};

} // namespace corvane::fileops::testing
