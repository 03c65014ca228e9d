#pragma once

#include "fileops/name_list.h"

#include <QByteArray>
#include <QString>

namespace corvane {

// The key by which mod names are ordered: the name in full Unicode lower case, as
// UTF-8, so that comparing keys byte by byte compares code points.
QByteArray case_blind_key(const QString& name);

// The same list in case-blind order; names whose keys are equal keep their order.
// Each key is made once, and ASCII names skip the Unicode conversion.
fileops::NameList sorted_case_blind(const fileops::NameList& names);

} // namespace corvane
