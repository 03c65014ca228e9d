#include "paths/system_words.h"

namespace corvane {

// Elsewhere the standard library's words are the system's own.
std::optional<std::wstring> system_words(const std::error_code&) { return std::nullopt; }

} // namespace corvane
