#pragma once

#include "platform/platform.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace corvane {

// An ordered collection of paths without duplicates, where two paths are the same
// when the given system would call them the same: spelled alike once in normal form,
// and on Windows also regardless of letter case and of / versus \. Links are not
// resolved, so two routes to one folder stay two entries.
class PathSet {
public:
    explicit PathSet(OsFamily family) : family_(family) {}

    // Adds `path` unless an equal one is there; true when it was added.
    bool add(const std::filesystem::path& path);
    const std::vector<std::filesystem::path>& paths() const { return paths_; }

private:
    OsFamily family_;
    std::set<std::string> keys_;
    std::vector<std::filesystem::path> paths_;
};

} // namespace corvane
