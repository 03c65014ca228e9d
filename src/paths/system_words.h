#pragma once

// Kept free of Qt, so that the Windows side builds with a cross compiler alone.

#include <optional>
#include <string>
#include <system_error>

namespace corvane {

// The system's own words for `error`, in the user's language, where they differ
// from the standard library's (Win32 error numbers on Windows); nothing elsewhere.
std::optional<std::wstring> system_words(const std::error_code& error);

} // namespace corvane
