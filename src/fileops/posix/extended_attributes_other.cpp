#include "fileops/posix/extended_attributes.h"

namespace corvane::fileops::posix {

// Extended attributes are not copied on this system yet.
int copy_extended_attributes(int, int) { return 0; }

} // namespace corvane::fileops::posix
