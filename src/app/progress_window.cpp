#include "app/progress_window.h"

namespace corvane {

void ProgressWindow::begin(const std::string& what, fileops::WorkSize total) {
    const std::lock_guard lock(mutex_);
    what_ = what;
    total_ = total;
    files_ = 0;
    bytes_ = 0;
}

void ProgressWindow::advance(std::uint64_t files, std::uint64_t bytes) {
    files_ += files;
    bytes_ += bytes;
}

ProgressWindow::State ProgressWindow::state() const {
    const std::lock_guard lock(mutex_);
    return {what_, total_, {files_, bytes_}};
}

} // namespace corvane
