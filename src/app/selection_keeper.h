#pragma once

#include "modlibrary/mod_listing.h"
#include "modlibrary/selected_mod.h"

#include <QModelIndex>
#include <optional>
#include <vector>

class QAbstractProxyModel;
class QTreeView;

namespace corvane {

// Keeps the selection and the current row on the same mods while the list is
// rebuilt, wherever the sort puts them afterwards. A mod is found again by its type,
// state and folder name, or, when it is no longer in that state, by its type and
// name in the other state: where an enable or disable has just moved it.
class SelectionKeeper {
public:
    // `tree` shows `proxy`, whose source rows are the listing's rows.
    SelectionKeeper(QTreeView* tree, const QAbstractProxyModel* proxy);

    // Notes which mods of `listing` are selected and which is current.
    void remember(const ModListing& listing);
    // Selects `mods` at the next restore instead of the mods selected when it is
    // remembered: the mods just installed.
    void choose(const std::vector<SelectedMod>& mods);
    // Selects the mods noted, as `listing` now has them, makes the noted current mod
    // current again and scrolls to it; then forgets them.
    void restore(const ModListing& listing);

private:
    struct Mod {
        ModType type;
        bool enabled;
        fileops::NativeString name;
    };
    // The row of each noted mod in `listing`, or -1, found in one pass over it.
    std::vector<int> find_rows(const ModListing& listing) const;

    QTreeView* tree_;
    const QAbstractProxyModel* proxy_;
    // The selected mods, then the current one when there is one.
    std::vector<Mod> noted_;
    bool has_current_ = false;
    bool chosen_ = false;
};

} // namespace corvane
