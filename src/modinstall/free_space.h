#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace corvane {

// What an install puts into one mod folder.
struct SpaceNeed {
    std::filesystem::path folder;
    std::uint64_t bytes = 0;
};

// Checks the free space where each folder really is: on its own file system, after
// following links (a mod folder may be a link to another drive), or that of the
// nearest folder above it that exists. What goes onto one file system adds up. The
// refusal names the folder, what is needed and what is free; nothing when it fits.
std::optional<QString> refuse_without_space(const std::vector<SpaceNeed>& needs);

} // namespace corvane
