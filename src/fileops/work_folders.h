#pragma once

#include "fileops/name_list.h"

#include <cstdint>
#include <filesystem>

namespace corvane::fileops {

// Every hidden folder Corvane makes for its own work starts with this. Mod listings
// skip such names, and only such names: the game loads other hidden folders.
inline constexpr char kWorkPrefix[] = ".corvane-";
// The folder in which moves build their copies and moves and deletions set a mod
// aside before taking it apart, each job in a folder of its own.
inline constexpr char kWorkFolderName[] = ".corvane-work";
// The hidden folder, inside the mod folder it is for, that an install unpacks into.
inline constexpr char kInstallFolderPrefix[] = ".corvane-install-";

bool is_work_name(NativeView name);

// The work folder on the file system `device`, for a mod that is (or is to be) in the
// mod folder `holder`: beside that mod folder, where the game loads nothing, when that
// place is on the file system; else inside `holder` itself.
std::filesystem::path work_folder_for(const std::filesystem::path& holder, std::uint64_t device);

} // namespace corvane::fileops
