#pragma once

#include <functional>
#include <system_error>

namespace corvane::fileops::windows {

// What a refusal as "access denied" means for an attempt: for a rename of a folder,
// a file open somewhere below it; for opening an entry, most often the permissions
// themselves, so only a pending delete (which the system also reports so) passes.
enum class AccessDenied { passes, passes_when_delete_pending };

// Runs `attempt` again, after a short and growing wait, while it fails for a reason
// that passes by itself (another program, such as a virus scanner reading a fresh
// copy, the search indexer, an Explorer window or the game, has the entry or
// something in it open without sharing, or a removal of it has not completed yet),
// up to about two seconds in all; returns its last answer. The status of the
// attempt's failing call is read right after it returns.
std::error_code with_retries(const std::function<std::error_code()>& attempt,
                             AccessDenied access_denied);

// The same waits, for as long as `attempt` fails in a way `passes` says will pass.
std::error_code with_retries(const std::function<std::error_code()>& attempt,
                             const std::function<bool(const std::error_code&)>& passes);

} // namespace corvane::fileops::windows
