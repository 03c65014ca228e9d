#pragma once

#include <QWidget>

namespace corvane {

// Named styles (Card, Title, Accent, ...) are a dynamic property that the style
// sheet selects on.
inline constexpr const char* kStyleProperty = "corvaneStyle";

inline void set_style_name(QWidget* widget, const char* name) {
    widget->setProperty(kStyleProperty, QString::fromLatin1(name));
}

inline QString style_name(const QWidget* widget) {
    return widget->property(kStyleProperty).toString();
}

} // namespace corvane
