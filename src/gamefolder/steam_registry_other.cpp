#include "gamefolder/steam_registry.h"

namespace corvane {

// Only Windows has a registry.
std::vector<std::wstring> read_steam_registry_paths() { return {}; }

} // namespace corvane
