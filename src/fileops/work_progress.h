#pragma once

#include <cstdint>
#include <string>

namespace corvane::fileops {

// The size of a piece of file work: files (and links) and bytes of file data.
struct WorkSize {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
};

// Where long file work tells how far it has come and learns whether to stop. The
// work calls it from its own thread, so implementations must be safe for that.
class WorkProgress {
public:
    virtual ~WorkProgress() = default;

    // A new piece of work starts: `what` says in a few words what is being done (in
    // UTF-8), `total` how large it is, zero where that is not known beforehand.
    virtual void begin(const std::string& what, WorkSize total) = 0;
    // More done: `files` files or links finished, `bytes` more bytes of data.
    virtual void advance(std::uint64_t files, std::uint64_t bytes) = 0;
    // Whether the user asked to stop. Only work that can stop without loss asks: a
    // copy or an extraction, which is then taken back; never a removal.
    virtual bool stop_requested() const = 0;
};

inline void advance(WorkProgress* progress, std::uint64_t files, std::uint64_t bytes) {
    if (progress) {
        progress->advance(files, bytes);
    }
}

inline bool stop_requested(const WorkProgress* progress) {
    return progress && progress->stop_requested();
}

} // namespace corvane::fileops
