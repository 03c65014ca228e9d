#pragma once

#include <filesystem>

namespace corvane::fileops {

// `path` made absolute with every name kept as given. On Windows trailing dots and
// spaces stay: the system's own absolute form, which std::filesystem::absolute asks
// for, drops them, and a mod named "Mod." would be recorded, and put back, as "Mod".
std::filesystem::path absolute_path(const std::filesystem::path& path);

} // namespace corvane::fileops
