#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::fileops {

// What a job in a work folder is, written beside what it holds so that the next
// start can tell what to do with a job that was cut short. How far the job had come
// shows in the names of what it holds (see work_job.h).
struct JobRecord {
    enum class Kind { move, deletion };
    Kind kind = Kind::move;
    std::filesystem::path source; // absolute
    std::filesystem::path target; // absolute; empty for a deletion

    std::string to_text() const;
    // Nothing when `text` is not a whole record (cut short while written, or foreign).
    static std::optional<JobRecord> from_text(const std::string& text);
};

} // namespace corvane::fileops
