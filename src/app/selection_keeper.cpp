#include "app/selection_keeper.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <tuple>

namespace corvane {

SelectionKeeper::SelectionKeeper(QTreeView* tree, const QAbstractProxyModel* proxy)
    : tree_(tree), proxy_(proxy) {}

void SelectionKeeper::choose(const std::vector<SelectedMod>& mods) {
    noted_.clear();
    for (const SelectedMod& mod : mods) {
        noted_.push_back({mod.type, mod.enabled, mod.path.filename().native()});
    }
    // The first of them is current.
    has_current_ = !noted_.empty();
    if (has_current_) {
        noted_.push_back(noted_.front());
    }
    chosen_ = true;
}

void SelectionKeeper::remember(const ModListing& listing) {
    if (chosen_) {
        return;
    }
    noted_.clear();
    const auto note = [&](const QModelIndex& index) {
        const QModelIndex source = proxy_->mapToSource(index);
        if (!source.isValid() || static_cast<std::size_t>(source.row()) >= listing.size()) {
            return false;
        }
        const auto id = static_cast<std::size_t>(source.row());
        noted_.push_back({listing.row(id).type, listing.row(id).enabled,
                          fileops::NativeString(listing.name(id))});
        return true;
    };
    for (const QModelIndex& index : tree_->selectionModel()->selectedRows()) {
        note(index);
    }
    has_current_ = note(tree_->selectionModel()->currentIndex());
}

std::vector<int> SelectionKeeper::find_rows(const ModListing& listing) const {
    // Every row whose name is noted, by type, state and name; a refresh of tens of
    // thousands of mods costs one name comparison each.
    using Key = std::tuple<ModType, bool, fileops::NativeString>;
    std::map<fileops::NativeString, int, std::less<>> names;
    for (const Mod& mod : noted_) {
        names.emplace(mod.name, 0);
    }
    std::map<Key, int> rows;
    for (std::size_t id = 0; id < listing.size(); ++id) {
        const auto name = names.find(listing.name(id));
        if (name != names.end()) {
            rows.emplace(Key{listing.row(id).type, listing.row(id).enabled, name->first},
                         static_cast<int>(id));
        }
    }
    std::vector<int> found;
    for (const Mod& mod : noted_) {
        auto at = rows.find(Key{mod.type, mod.enabled, mod.name});
        if (at == rows.end()) {
            at = rows.find(Key{mod.type, !mod.enabled, mod.name});
        }
        found.push_back(at == rows.end() ? -1 : at->second);
    }
    return found;
}

void SelectionKeeper::restore(const ModListing& listing) {
    chosen_ = false;
    if (noted_.empty()) {
        return;
    }
    const std::vector<int> found = find_rows(listing);
    const QAbstractItemModel* source = proxy_->sourceModel();
    const auto shown = [&](int id) {
        return id < 0 ? QModelIndex() : proxy_->mapFromSource(source->index(id, 0));
    };
    const std::size_t selected = noted_.size() - (has_current_ ? 1 : 0);
    std::vector<int> rows;
    for (std::size_t i = 0; i < selected; ++i) {
        if (const QModelIndex index = shown(found[i]); index.isValid()) {
            rows.push_back(index.row());
        }
    }
    // Runs of neighbouring rows as one range each: a selection of a thousand single
    // rows is slow to make and to ask.
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] <= rows[last] + 1) {
            ++last;
        }
        selection.select(proxy_->index(rows[first], 0), proxy_->index(rows[last], 0));
        first = last + 1;
    }
    QItemSelectionModel* model = tree_->selectionModel();
    if (has_current_) {
        if (const QModelIndex current = shown(found.back()); current.isValid()) {
            model->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            tree_->scrollTo(current);
        }
    }
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    noted_.clear();
    has_current_ = false;
}

} // namespace corvane
