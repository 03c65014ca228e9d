#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace corvane::fileops {

// What a copy took from its source, entry by entry, so that afterwards the source is
// removed only where it still is what was copied: anything written meanwhile (by a
// game or a tool saving into the mod's folder) stays.
class CopyRecord {
public:
    // The state of one entry that decides whether it changed since it was copied.
    struct State {
        std::uint32_t type = 0;
        std::uint64_t size = 0;
        std::int64_t modified_ns = 0;
        bool operator==(const State&) const = default;
    };

    // `key` names the entry for as long as the removal that follows needs it: its
    // device and file number on POSIX, its path inside the tree on Windows.
    void add(std::string key, const State& state);
    // Whether the entry `key` was copied and is still as it was then.
    bool unchanged(const std::string& key, const State& now) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, State> entries_;
};

} // namespace corvane::fileops
