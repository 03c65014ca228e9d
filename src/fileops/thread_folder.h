#pragma once

#include <filesystem>

namespace corvane::fileops {

// Gives the calling thread a working folder of its own, `folder`, leaving every
// other thread's as it was, so code that takes relative paths can be pointed at a
// folder without affecting the rest of the program. False where the system cannot
// give a thread its own working folder (only Linux can), or on failure; the
// calling thread is then unchanged. The change lasts as long as the thread, which
// should therefore be one made for the purpose.
bool use_own_working_folder(const std::filesystem::path& folder);

} // namespace corvane::fileops
