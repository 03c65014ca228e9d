#pragma once

#include <QString>

class QLabel;

namespace corvane {

class ObservableText;

// The line at the bottom of the window: a text, and what explains it (the reasons
// for skipped mods, what interrupted work left) shown when the pointer rests on it.
class StatusLine {
public:
    StatusLine(ObservableText& text, QLabel* label);

    // Shows `text`; `details` explains it until the next text.
    void show(const QString& text, const QString& details = {});

private:
    ObservableText& text_;
    QLabel* label_;
};

} // namespace corvane
