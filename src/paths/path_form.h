#pragma once

#include <string>
#include <string_view>

namespace corvane {

enum class PathFlavour { Posix, Windows };

// The flavour of the system Corvane was built for.
PathFlavour host_path_flavour();

// The form in which Corvane shows a path: the root keeps its separator, repeated
// separators, "." components and a trailing separator are dropped, ".." stays, and
// an empty result is ".". On Windows every separator becomes a backslash, a drive
// root "C:/" becomes "C:\" and a network path keeps its "\\server\share\" root.
// The path is never made absolute and no link is resolved.
std::string normal_form(std::string_view path, PathFlavour flavour);

} // namespace corvane
