#pragma once

// The kit of file trees (fileops/support) as the core and window tests use it, with
// Qt texts printed readably in failures.

#include "fileops/support/disk.h"
#include "fileops/support/posix_disk.h"
#include "fileops/support/sample_mod.h"
#include "support/qt_printing.h"

namespace corvane::testing {

using namespace fileops::testing;

} // namespace corvane::testing
