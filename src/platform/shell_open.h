#pragma once

#include <optional>
#include <string>

namespace corvane {

// Asks the Windows shell to open `folder` with its default action (a file manager
// window). Returns the shell's description of a refusal, or nothing.
std::optional<std::wstring> shell_open_folder(const std::wstring& folder);

} // namespace corvane
