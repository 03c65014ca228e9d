#pragma once

#include "modlibrary/mod_listing.h"

#include <QModelIndex>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

class QAbstractProxyModel;
class QTreeView;

namespace corvane {

// Keeps the selection and the current row on the same mods while the list is
// rebuilt, wherever the sort puts them afterwards. A mod is found again by its
// folder, or, when that folder is gone, by its type and name in the other state:
// where an enable or disable has just moved it.
class SelectionKeeper {
public:
    // `tree` shows `proxy`, whose source rows are the listing's rows.
    SelectionKeeper(QTreeView* tree, const QAbstractProxyModel* proxy);

    // Notes which mods of `listing` are selected and which is current.
    void remember(const ModListing& listing);
    // Selects the mods at `folders` at the next restore instead of the mods selected
    // when it is remembered: the mods just installed.
    void choose(const std::vector<std::filesystem::path>& folders);
    // Selects the mods noted, as `listing` now has them, makes the noted current mod
    // current again and scrolls to it; then forgets them.
    void restore(const ModListing& listing);

private:
    struct Mod {
        std::filesystem::path path;
        // Type, state and name where a move would put it.
        std::optional<std::tuple<ModType, bool, std::filesystem::path>> moved;
    };
    Mod mod_at(const ModListing& listing, std::size_t id) const;
    // The listing's row of `mod`, if it is still there.
    std::optional<std::size_t> find(const Mod& mod) const;

    QTreeView* tree_;
    const QAbstractProxyModel* proxy_;
    std::vector<Mod> selected_;
    std::optional<Mod> current_;
    bool chosen_ = false;
    // The rebuilt listing, by folder and by type, state and name.
    std::map<std::filesystem::path, std::size_t> by_path_;
    std::map<std::tuple<ModType, bool, std::filesystem::path>, std::size_t> by_name_;
};

} // namespace corvane
