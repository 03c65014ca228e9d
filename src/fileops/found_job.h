#pragma once

#include "fileops/job_record.h"
#include "fileops/trusted_places.h"

#include <filesystem>
#include <optional>

namespace corvane::fileops {

// A job folder found in a work folder by recovery or Clean Up, which no running job
// holds. Its record counts only when every path in it is one the job may touch (see
// TrustedPlaces): a record that names anything else, or cannot be read, leaves the
// job unknown, and nothing in it is ever renamed, copied or removed.
struct FoundJob {
    std::filesystem::path folder;
    std::optional<JobRecord> record; // only a trusted one

    static FoundJob read(const std::filesystem::path& folder, const TrustedPlaces& places);
};

// Whether anything (a dangling link included) is at `path`.
bool entry_at(const std::filesystem::path& path);

// Whether the entry at `path` is a folder itself, not a link to one.
bool real_folder_at(const std::filesystem::path& path);

// Whether a running job or install holds the record in `folder`. A job still being
// made holds its record under its temporary name.
bool is_running(const std::filesystem::path& folder);

// Whether the job folder holds anything besides its record (or a record cut short).
bool holds_anything(const std::filesystem::path& folder);

// Where a whole copy of the mod a move was taking is in a mod folder now, by what is on
// disk: at the source (the move never got there, or was put back) or the target (the
// copy was put in place). Empty when neither holds anything.
std::filesystem::path whole_in_place(const JobRecord& record);

} // namespace corvane::fileops
