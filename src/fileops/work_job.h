#pragma once

#include "fileops/file_failure.h"
#include "fileops/held_record.h"
#include "fileops/job_record.h"

#include <filesystem>
#include <string>
#include <variant>

namespace corvane::fileops {

// What a job folder holds besides its record. How far a job came shows in these
// names, each reached by one rename, so the record is written once and never changed.
inline constexpr char kPartialCopy[] = "partial"; // a copy being made
inline constexpr char kCompleteCopy[] = "copy";   // a copy known to be complete
inline constexpr char kOriginal[] = "original";   // a mod set aside to be taken apart
// An original whose copy is in place, being taken apart: it never goes back.
inline constexpr char kTakenApart[] = "taken-apart";
inline constexpr char kRecordName[] = "job";
// Added to a record's name while it is written, before it is renamed into place.
inline constexpr char kTemporarySuffix[] = ".tmp";

// One job in a work folder: a folder of its own with its record, held while it runs.
class WorkJob {
public:
    // Makes the job folder `name` in `work_folder` (made when missing) with its record.
    static std::variant<WorkJob, FileFailure> start(const std::filesystem::path& work_folder,
                                                    const std::string& name,
                                                    const JobRecord& record);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path at(const char* held) const { return folder_ / held; }

    // Removes the record and the job folder, and the work folder when nothing else is
    // in it. What the job held must be gone (else the folder stays, with its record).
    void finish();

private:
    std::filesystem::path folder_;
    HeldRecord record_;
};

// A name for a new job, unique in practice, used for its folders on both sides.
std::string new_job_name(JobRecord::Kind kind);

// Removes the folder `folder` if it is empty; anything else leaves it alone.
void remove_if_empty(const std::filesystem::path& folder);

} // namespace corvane::fileops
