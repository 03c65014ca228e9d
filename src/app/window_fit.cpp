#include "app/window_fit.h"

namespace corvane {

WindowFit fit_window(QSize wanted, QSize minimum, QRect available) {
    const QSize room = available.size() - kWindowFrameAllowance;
    if (available.isEmpty() ||
        (wanted.width() <= room.width() && wanted.height() <= room.height())) {
        return {wanted, minimum, std::nullopt};
    }
    const QSize size = wanted.boundedTo(room);
    return {size, minimum.boundedTo(size), available.topLeft()};
}

} // namespace corvane
