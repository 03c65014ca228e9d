#include "app/selection_keeper.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QTreeView>

namespace corvane {

SelectionKeeper::SelectionKeeper(QTreeView* tree, const QAbstractProxyModel* proxy)
    : tree_(tree), proxy_(proxy) {}

SelectionKeeper::Mod SelectionKeeper::mod_at(const ModListing& listing, std::size_t id) const {
    const ModRow& row = listing.row(id);
    // Keyed as it will be after a move: the other state, the same type and name.
    return {listing.path(id),
            std::tuple{row.type, !row.enabled, std::filesystem::path(listing.name(id))}};
}

void SelectionKeeper::choose(const std::vector<std::filesystem::path>& folders) {
    selected_.clear();
    for (const std::filesystem::path& folder : folders) {
        selected_.push_back({folder, std::nullopt});
    }
    current_.reset();
    if (!selected_.empty()) {
        current_ = selected_.front();
    }
    chosen_ = true;
}

void SelectionKeeper::remember(const ModListing& listing) {
    if (chosen_) {
        return;
    }
    selected_.clear();
    current_.reset();
    const auto source_row = [&](const QModelIndex& index) -> std::optional<std::size_t> {
        const QModelIndex source = proxy_->mapToSource(index);
        if (!source.isValid() || static_cast<std::size_t>(source.row()) >= listing.size()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(source.row());
    };
    for (const QModelIndex& index : tree_->selectionModel()->selectedRows()) {
        if (const auto id = source_row(index)) {
            selected_.push_back(mod_at(listing, *id));
        }
    }
    if (const auto id = source_row(tree_->selectionModel()->currentIndex())) {
        current_ = mod_at(listing, *id);
    }
}

std::optional<std::size_t> SelectionKeeper::find(const Mod& mod) const {
    if (const auto at = by_path_.find(mod.path); at != by_path_.end()) {
        return at->second;
    }
    if (!mod.moved) {
        return std::nullopt;
    }
    if (const auto at = by_name_.find(*mod.moved); at != by_name_.end()) {
        return at->second;
    }
    return std::nullopt;
}

void SelectionKeeper::restore(const ModListing& listing) {
    chosen_ = false;
    if (selected_.empty() && !current_) {
        return;
    }
    for (std::size_t id = 0; id < listing.size(); ++id) {
        const ModRow& row = listing.row(id);
        by_path_.emplace(listing.path(id), id);
        by_name_.emplace(std::tuple{row.type, row.enabled, std::filesystem::path(listing.name(id))},
                         id);
    }
    const QAbstractItemModel* source = proxy_->sourceModel();
    const auto shown = [&](std::size_t id) {
        return proxy_->mapFromSource(source->index(int(id), 0));
    };
    QItemSelection selection;
    for (const Mod& mod : selected_) {
        if (const auto id = find(mod)) {
            const QModelIndex index = shown(*id);
            if (index.isValid()) {
                selection.select(index, index);
            }
        }
    }
    QItemSelectionModel* model = tree_->selectionModel();
    if (current_) {
        if (const auto id = find(*current_); id && shown(*id).isValid()) {
            model->setCurrentIndex(shown(*id), QItemSelectionModel::NoUpdate);
            tree_->scrollTo(shown(*id));
        }
    }
    model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selected_.clear();
    current_.reset();
    by_path_.clear();
    by_name_.clear();
}

} // namespace corvane
