#pragma once

#include <QString>

class QLabel;

namespace corvane {

class ObservableText;

// `text` cut to its first `most` lines, the last of them saying how many more
// there were.
QString bounded_lines(const QString& text, int most);

// The line at the bottom of the window: a text, and what explains it (the reasons
// for skipped mods, what interrupted work left) shown when the pointer rests on it.
class StatusLine {
public:
    StatusLine(ObservableText& text, QLabel* label);

    // Shows `text`; `details` explains it until the next text.
    void show(const QString& text, const QString& details = {});

    // The most lines the explanation shows.
    static constexpr int kTooltipLines = 15;

private:
    ObservableText& text_;
    QLabel* label_;
};

} // namespace corvane
