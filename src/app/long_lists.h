#pragma once

#include "app/dialogs.h"

#include <QString>

namespace corvane {

// `text` cut to its first `most` lines, the last of them saying how many more
// there were.
QString bounded_lines(const QString& text, int most);

// `text` with each paragraph (lines between blank lines) longer than a box should
// show cut to its first lines and how many more there were.
QString shortened_paragraphs(const QString& text);

// The most lines a paragraph of a box shows: the first ones and "...and {n} more".
inline constexpr int kBoxParagraphLines = 9;

// Shows `text` in a box of `kind`: whole when it is short, else shortened, with the
// whole text under the box's details. True when a question is answered yes.
bool show_long_text(Dialogs& dialogs, Dialogs::Box kind, const QString& title, const QString& text);

} // namespace corvane
