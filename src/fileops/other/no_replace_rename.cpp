#include "fileops/no_replace_rename.h"

#include "fileops/file_steps.h"
#include "fileops/posix/checked_rename.h"

namespace corvane::fileops {

// This system offers no rename that refuses to replace.
std::error_code rename_no_replace(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    file_step();
    return posix::rename_checked_first(from, to);
}

} // namespace corvane::fileops
