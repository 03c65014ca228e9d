#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// The key by which mod names are ordered: the name in full Unicode lower case, as
// UTF-8, so that comparing keys byte by byte compares code points.
QByteArray case_blind_key(const QString& name);

} // namespace corvane
