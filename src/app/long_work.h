#pragma once

#include "app/progress_window.h"

#include <chrono>
#include <functional>

namespace corvane {

// Runs `work` on a thread of its own while the GUI thread waits, painting, and
// shows `window` once the work has lasted `show_after`, so short work shows no
// window at all. Until then, input to the application waits for the work to end;
// afterwards the window is modal. Returns when the work has ended.
void run_long_work(ProgressWindow& window, const std::function<void()>& work,
                   std::chrono::milliseconds show_after = std::chrono::milliseconds(500));

} // namespace corvane
