#include "fileops/rename_fallback.h"

namespace corvane::fileops {

// Every refusal: some file systems refuse a rename that cannot replace with reasons
// of their own, and the copy path refuses for itself what a copy cannot do.
bool rename_needs_copy(const std::error_code&) { return true; }

} // namespace corvane::fileops
