#pragma once

#include "fileops/work_progress.h"

#include <atomic>
#include <mutex>
#include <string>

namespace corvane {

// Long work as the window sees it: the work reports to it from its own thread, and
// the GUI thread shows what it has reported and passes on the user's wish to stop.
class ProgressWindow : public fileops::WorkProgress {
public:
    struct State {
        std::string what;
        fileops::WorkSize total;
        fileops::WorkSize done;
    };

    void begin(const std::string& what, fileops::WorkSize total) override;
    void advance(std::uint64_t files, std::uint64_t bytes) override;
    bool stop_requested() const override { return stop_; }

    // What the work has reported so far.
    State state() const;
    void request_stop() { stop_ = true; }

    // On the GUI thread: the work is taking long enough to be shown; show what it has
    // reported; it has ended.
    virtual void show() = 0;
    virtual void refresh() = 0;
    virtual void close() = 0;

private:
    mutable std::mutex mutex_; // guards what_ and total_
    std::string what_;
    fileops::WorkSize total_;
    std::atomic<std::uint64_t> files_ = 0;
    std::atomic<std::uint64_t> bytes_ = 0;
    std::atomic<bool> stop_ = false;
};

} // namespace corvane
