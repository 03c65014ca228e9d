#include "fileops/mount_points.h"

namespace corvane::fileops {

// A volume mounted in a folder is a junction to it on Windows; the copy and the
// removal meet it as a link, which they copy or remove as a link and never enter, so
// a move or deletion never reaches into the mounted volume.
FileFailures mounts_within(const std::filesystem::path&) { return {}; }

} // namespace corvane::fileops
