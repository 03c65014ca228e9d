#pragma once

#include "modlibrary/mod_locations.h"
#include "modlibrary/mod_paths.h"
#include "modlibrary/selected_mod.h"

#include <QtGlobal>
#include <filesystem>
#include <vector>

namespace corvane {

// One mod found by a refresh: its type and whether it sits in that type's enabled
// folder.
struct ModRow {
    ModType type = ModType::BltMods;
    bool enabled = false;
};

// The mods found by the last refresh, in list order. Row identifiers are indexes;
// the folder behind each is kept as its parent plus its name, so the listing of tens
// of thousands of mods costs little more than their names and copies cheaply.
class ModListing {
public:
    void clear();
    // Appends the mods `names` of `folder`, all of one type and state.
    void add_folder(ModType type, bool enabled, const std::filesystem::path& folder,
                    const fileops::NameList& names);

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const ModRow& row(std::size_t id) const { return rows_[id]; }
    fileops::NativeView name(std::size_t id) const { return paths_.name(id); }
    std::filesystem::path path(std::size_t id) const { return paths_[id]; }
    const ModPaths& paths() const { return paths_; }
    // The row `id` as a selection hands it to the mod library.
    SelectedMod selected(std::size_t id) const;
    int enabled_count() const { return enabled_; }
    int disabled_count() const { return static_cast<int>(rows_.size()) - enabled_; }

private:
    ModPaths paths_;
    std::vector<ModRow> rows_;
    int enabled_ = 0;
};

} // namespace corvane
