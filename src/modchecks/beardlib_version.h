#pragma once

#include <QString>

namespace corvane {

// Compares two version texts as BeardLib does for min_lib_ver and min_ver: a text
// that is a number is first rounded to four decimals; a leading "v" or "r" is
// dropped; the parts between dots compare as numbers, missing ones as 0; after a
// "-", alpha < beta < rc < a full release, then the number after the next dot.
// Negative when `a` is older than `b`, 0 when equal, positive when newer.
int compare_beardlib_versions(const QString& a, const QString& b);

} // namespace corvane
