#pragma once

#include <cstdint>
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

    void add(std::uint64_t device, std::uint64_t id, const State& state);
    // Whether the entry `id` of `device` was copied and is still as it was then.
    bool unchanged(std::uint64_t device, std::uint64_t id, const State& now) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        std::uint64_t device;
        std::uint64_t id;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.id * 0x9E3779B97F4A7C15ULL ^ key.device);
        }
    };
    std::unordered_map<Key, State, KeyHash> entries_;
};

} // namespace corvane::fileops
