#pragma once

#include "fileops/work_progress.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace corvane::fileops::testing {

// Counts what long work reports and asks it to stop once `stop_after` files are
// done, as a user pressing Cancel at that moment would; `on_advance` runs at every
// report, for a test that changes the world mid-way.
class StoppingProgress : public WorkProgress {
public:
    explicit StoppingProgress(std::uint64_t stop_after = std::numeric_limits<std::uint64_t>::max(),
                              std::function<void()> on_advance = {})
        : stop_after_(stop_after), on_advance_(std::move(on_advance)) {}

    void begin(const std::string& what, WorkSize total) override {
        last_what = what;
        last_total = total;
    }
    void advance(std::uint64_t files_done, std::uint64_t bytes_done) override {
        files += files_done;
        bytes += bytes_done;
        if (on_advance_) {
            on_advance_();
        }
    }
    bool stop_requested() const override { return files >= stop_after_; }

    std::atomic<std::uint64_t> files = 0;
    std::atomic<std::uint64_t> bytes = 0;
    std::string last_what;
    WorkSize last_total;

private:
    std::uint64_t stop_after_;
    std::function<void()> on_advance_;
};

} // namespace corvane::fileops::testing
