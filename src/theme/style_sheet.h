#pragma once

#include "theme/palette.h"

#include <QPalette>
#include <QString>

namespace corvane {

// The row height of the mod list, in pixels.
inline constexpr int kListRowHeight = 26;

// The style sheet of the dark theme, coloured from `colors`.
QString dark_style_sheet(const Palette& colors);

// The widget palette beneath the style sheet, so unstyled parts (scroll bars,
// dialogs, focus marks) are dark too.
QPalette dark_widget_palette(const Palette& colors);

} // namespace corvane
