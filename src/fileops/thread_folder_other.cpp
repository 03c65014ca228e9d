#include "fileops/thread_folder.h"

namespace corvane::fileops {

// The working folder is the process's, shared by all its threads.
bool use_own_working_folder(const std::filesystem::path&) { return false; }

} // namespace corvane::fileops
