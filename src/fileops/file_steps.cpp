#include "fileops/file_steps.h"

#include <atomic>

namespace corvane::fileops {

namespace {

std::atomic<std::uint64_t> steps_left{0};
std::atomic<void (*)()> stop_function{nullptr};

} // namespace

void file_step() {
    if (steps_left.load(std::memory_order_relaxed) != 0 &&
        steps_left.fetch_sub(1, std::memory_order_relaxed) == 1) {
        stop_function.load()();
    }
}

void stop_at_file_step(std::uint64_t count, void (*stop)()) {
    stop_function.store(stop);
    steps_left.store(count);
}

} // namespace corvane::fileops
