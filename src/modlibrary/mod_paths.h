#pragma once

#include "fileops/name_list.h"

#include <filesystem>
#include <vector>

namespace corvane {

// Row identifier (the row number since the last refresh) to the mod's folder. Each
// mod folder's parent is kept once and each mod's name once, so a list of tens of
// thousands of mods costs little more than their names; full paths are made on demand.
class ModPaths {
public:
    void clear();
    // Appends the mods `names` of `folder`; their identifiers follow the last ones.
    void add_folder(const std::filesystem::path& folder, const fileops::NameList& names);

    std::size_t size() const { return names_.size(); }
    bool empty() const { return names_.empty(); }
    fileops::NativeView name(std::size_t id) const { return names_[id]; }
    std::filesystem::path operator[](std::size_t id) const;
    // The folder that holds the mod `id`; the same object for every mod in it.
    const std::filesystem::path& folder_of(std::size_t id) const;

private:
    struct Folder {
        std::filesystem::path path;
        std::size_t first_id;
    };
    std::vector<Folder> folders_;
    fileops::NameList names_;
};

} // namespace corvane
