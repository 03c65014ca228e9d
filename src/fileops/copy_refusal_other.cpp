#include "fileops/copy_refusal.h"

namespace corvane::fileops {

// Only macOS refuses a copy up front; elsewhere a folder that cannot be removed
// after copying is reported then, with the copy left whole at the target.
std::optional<FileFailure> copy_refusal(const std::filesystem::path&) { return std::nullopt; }

} // namespace corvane::fileops
