#include "fileops/found_job.h"

#include "fileops/entry_names.h"
#include "fileops/entry_type.h"
#include "fileops/file_text.h"
#include "fileops/held_record.h"
#include "fileops/work_job.h"

namespace corvane::fileops {

namespace fs = std::filesystem;

namespace {

const fs::path kTemporaryRecord = fs::path(kRecordName).concat(kTemporarySuffix);

std::optional<JobRecord> read_record(const fs::path& job_folder) {
    std::string text;
    if (read_file_text(job_folder / kRecordName, text)) {
        return std::nullopt;
    }
    return JobRecord::from_text(text, job_folder);
}

bool trusted(const JobRecord& record, const fs::path& job_folder, const TrustedPlaces& places) {
    if (!places.holds(record.source, job_folder)) {
        return false;
    }
    return record.kind == JobRecord::Kind::move ? places.holds(record.target, job_folder)
                                                : record.target.empty();
}

} // namespace

FoundJob FoundJob::read(const fs::path& folder, const TrustedPlaces& places) {
    FoundJob job{folder, read_record(folder)};
    if (job.record && !trusted(*job.record, folder, places)) {
        job.record.reset();
    }
    return job;
}

bool entry_at(const fs::path& path) { return entry_type(path) != fs::file_type::not_found; }

bool real_folder_at(const fs::path& path) { return entry_type(path) == fs::file_type::directory; }

bool is_running(const fs::path& folder) {
    return HeldRecord::is_held(folder / kRecordName) ||
           HeldRecord::is_held(folder / kTemporaryRecord);
}

bool holds_anything(const fs::path& folder) {
    NameList names;
    if (list_entry_names(folder, names)) {
        return true;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path name(names[i]);
        if ((name != kRecordName && name != kTemporaryRecord) ||
            entry_type(folder / name) != fs::file_type::regular) {
            return true;
        }
    }
    return false;
}

fs::path whole_in_place(const JobRecord& record) {
    if (entry_at(record.source)) {
        return record.source;
    }
    if (record.kind == JobRecord::Kind::move && entry_at(record.target)) {
        return record.target;
    }
    return {};
}

} // namespace corvane::fileops
