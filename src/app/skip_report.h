#pragma once

#include "modlibrary/mod_library.h"

#include <QString>
#include <vector>

namespace corvane {

// Which mods an enable or disable left where they were, and why, one line each;
// empty when it skipped none.
QString skip_report(const std::vector<SkippedMod>& skipped, bool enable);

} // namespace corvane
