#include "theme/palette.h"

namespace corvane {

Palette dark_palette() {
    return {
        {QStringLiteral("bg"), QStringLiteral("#121212")},
        {QStringLiteral("panel"), QStringLiteral("#1e1e1e")},
        {QStringLiteral("panel2"), QStringLiteral("#252525")},
        {QStringLiteral("text"), QStringLiteral("#f2f2f2")},
        {QStringLiteral("muted"), QStringLiteral("#aaaaaa")},
        {QStringLiteral("accent"), QStringLiteral("#f5b301")},
        {QStringLiteral("green"), QStringLiteral("#41c46b")},
        {QStringLiteral("red"), QStringLiteral("#e05d5d")},
        {QStringLiteral("border"), QStringLiteral("#333333")},
    };
}

} // namespace corvane
