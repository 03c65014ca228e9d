#pragma once

#include <filesystem>

namespace corvane::fileops::testing {

// A job's record written and held locked by another process, as a job running in
// another window holds it, for as long as this lives. A fork on POSIX; on Windows the
// test program started again, told what to hold through its environment.
class HeldElsewhere {
public:
    explicit HeldElsewhere(const std::filesystem::path& record);
    ~HeldElsewhere();
    HeldElsewhere(const HeldElsewhere&) = delete;
    HeldElsewhere& operator=(const HeldElsewhere&) = delete;

    // Whether the other process holds the record.
    bool holding() const { return holding_; }

private:
    std::filesystem::path record_;
    bool holding_ = false;
    long long process_ = -1; // a pid, or a process HANDLE on Windows
    int release_ = -1;       // POSIX: the pipe whose closing lets the child go
};

} // namespace corvane::fileops::testing
