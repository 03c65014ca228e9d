#pragma once

#include <functional>
#include <system_error>

namespace corvane::fileops::windows {

// Whether `error` passes by itself: another program (a virus scanner reading a fresh
// copy, the search indexer, an Explorer window, the game) has the entry or something
// in it open without sharing, or a removal of it has not completed yet.
bool passes_by_itself(const std::error_code& error);

// Runs `attempt` again, after a short and growing wait, while it fails for a reason
// that passes by itself, up to about two seconds in all; returns its last answer.
std::error_code with_retries(const std::function<std::error_code()>& attempt);

} // namespace corvane::fileops::windows
