#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <vector>

namespace corvane {

// The key by which mod names are ordered: the name in full Unicode lower case, as
// UTF-8, so that comparing keys byte by byte compares code points.
QByteArray case_blind_key(const QString& name);

// Orders paths by the case-blind key of their last component; paths whose keys are
// equal keep their order. Computes each key once, not once per comparison.
void sort_case_blind(std::vector<std::filesystem::path>& paths);

} // namespace corvane
