#pragma once

#include "theme/palette.h"

class QWidget;

namespace corvane {

// Sets up the dark theme for the whole application, coloured from `colors`: the
// window's background, the base style, the default font and the style sheet. Runs
// before any other widget exists, so every widget is born with its style.
void apply_dark_theme(QWidget* root, const Palette& colors);

} // namespace corvane
