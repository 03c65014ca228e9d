#pragma once

#include <QByteArray>

namespace corvane {

// The same JSON text without what the mod loader's reader tolerates and strict JSON
// does not: // and /* */ comments, and a comma right before a closing ] or }.
// Text inside strings is kept as it is.
QByteArray without_comments_and_trailing_commas(const QByteArray& text);

} // namespace corvane
