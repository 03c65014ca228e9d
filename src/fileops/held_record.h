#pragma once

#include "fileops/file_failure.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace corvane::fileops {

// A job's record on disk, held open (and locked) for as long as the job runs, so that
// a refresh meanwhile, in this process or another, leaves a running job alone.
class HeldRecord {
public:
    HeldRecord() = default;
    HeldRecord(HeldRecord&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    HeldRecord& operator=(HeldRecord&& other) noexcept {
        release();
        handle_ = std::exchange(other.handle_, -1);
        return *this;
    }
    HeldRecord(const HeldRecord&) = delete;
    HeldRecord& operator=(const HeldRecord&) = delete;
    ~HeldRecord() { release(); }

    // Writes `text` whole into a temporary file beside `path`, then renames it to
    // `path` without replacing anything, so a record is either whole or absent.
    std::optional<FileFailure> write(const std::filesystem::path& path, const std::string& text);
    // Lets go of the record; the file stays.
    void release();

    // Whether a running job holds the record at `path`.
    static bool is_held(const std::filesystem::path& path);

private:
    std::intptr_t handle_ = -1; // a descriptor, or a HANDLE on Windows
};

} // namespace corvane::fileops
