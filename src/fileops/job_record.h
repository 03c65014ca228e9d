#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace corvane::fileops {

// What a job in a work folder is, written beside what it holds so that the next
// start can tell what to do with a job that was cut short. How far the job had come
// shows in the names of what it holds (see work_job.h).
struct JobRecord {
    // A replacement puts a new version of the mod at `source` in its place.
    enum class Kind { move, deletion, replacement };
    Kind kind = Kind::move;
    std::filesystem::path source; // absolute
    std::filesystem::path target; // absolute; empty for a deletion and a replacement

    // Where the job's complete copy belongs: the target of a move, the mod's own place
    // for a replacement; empty for a deletion.
    const std::filesystem::path& copy_place() const {
        return kind == Kind::replacement ? source : target;
    }

    // The record as kept in the job folder `job_folder`: its paths relative to that
    // folder, so a game folder moved (to another drive, library or mount point) with
    // its work folders still finds its mods. A path that cannot be reached from there
    // by name (on another drive letter) is kept whole.
    std::string to_text(const std::filesystem::path& job_folder) const;
    // The record kept in `job_folder` (the path by which the work folder was found),
    // its paths made absolute again; records of the older form, whose paths were
    // absolute, are read as they are. Nothing when `text` is not a whole record (cut
    // short while written, or foreign).
    static std::optional<JobRecord> from_text(const std::string& text,
                                              const std::filesystem::path& job_folder);
};

} // namespace corvane::fileops
