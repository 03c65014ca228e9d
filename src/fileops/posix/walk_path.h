#pragma once

#include <filesystem>
#include <string>

namespace corvane::fileops {

// The path of `name` inside the folder a descriptor walk has reached: `top` joined
// with the names of the levels below the first, then `name`. Built only for
// messages; a walk that kept a path per level would spend time and memory growing
// with the square of its depth.
template <typename Levels>
std::filesystem::path path_in_walk(const std::filesystem::path& top, const Levels& levels,
                                   const std::string& name = {}) {
    std::string path = top.native();
    for (std::size_t level = 1; level < levels.size(); ++level) {
        path += '/';
        path += levels[level].name;
    }
    if (!name.empty()) {
        path += '/';
        path += name;
    }
    return path;
}

} // namespace corvane::fileops
