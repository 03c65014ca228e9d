#pragma once

#include "modlibrary/beardlib_main.h"
#include "modlibrary/folder_size.h"
#include "modlibrary/mod_definition.h"

#include <filesystem>
#include <optional>

namespace corvane {

// What can be told of one mod folder: a BLT mod's definition, a map's or
// override's main.xml, or else the folder's size. Exactly one is set.
struct ModDetails {
    std::optional<ModDefinition> definition;
    std::optional<BeardLibMain> beardlib;
    std::optional<FolderSize> size;
};

// Reads the details of the mod at `mod`; `blt` tells whether it is a BLT mod.
ModDetails read_mod_details(const std::filesystem::path& mod, bool blt);

} // namespace corvane
