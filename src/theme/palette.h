#pragma once

#include <QString>
#include <map>

namespace corvane {

// Colour role ("bg", "panel", ...) to a colour written as # and six hex digits.
using Palette = std::map<QString, QString>;

// The fixed dark palette.
Palette dark_palette();

} // namespace corvane
