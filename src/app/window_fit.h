#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace corvane {

struct WindowFit {
    QSize size;
    QSize minimum;
    std::optional<QPoint> position; // nothing: leave the placing to the system
};

// Room kept for the window's title bar and frame, which the size of its contents
// leaves out.
inline constexpr QSize kWindowFrameAllowance(16, 40);

// The window's size and minimum size on a screen whose free area is `available`:
// as wanted where it fits, else shrunk to the free area, frame included, and placed
// at its top left, so that every control can be reached on a small laptop screen.
WindowFit fit_window(QSize wanted, QSize minimum, QRect available);

} // namespace corvane
