#include "app/corvane.h"
#include "modlibrary/mod_scan.h"
#include "paths/path_text.h"

#include <QItemSelectionModel>
#include <QTreeView>
#include <algorithm>

namespace corvane {

namespace fs = std::filesystem;

void Corvane::refresh_mods() {
    if (const auto failure = rebuild_mod_list()) {
        show_listing_failure(*failure);
    }
}

void Corvane::show_listing_failure(const QString& failure) {
    dialogs_.error(QStringLiteral("Error"),
                   QStringLiteral("Could not list a mod folder:\n\n%1").arg(failure));
}

std::optional<QString> Corvane::rebuild_mod_list() {
    model_->clear();
    path_by_item_id.clear();
    pending_rows_.clear();
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return std::nullopt; // the box has told the user; the list simply stays empty
    }
    int enabled = 0;
    int disabled = 0;
    for (std::size_t location = 0; location < mod_locations.size(); ++location) {
        for (const bool is_enabled : {true, false}) {
            const ModLocation& row = mod_locations[location];
            const auto added = add_mods_to_tree(
                location, is_enabled,
                join_relative(*game_dir, is_enabled ? row.enabled_folder : row.disabled_folder));
            if (const auto* failure = std::get_if<QString>(&added)) {
                model_->reset_rows(std::move(pending_rows_));
                return *failure;
            }
            (is_enabled ? enabled : disabled) += std::get<int>(added);
        }
    }
    // The view gets all rows in one reset rather than one insertion per row.
    model_->reset_rows(std::move(pending_rows_));
    enabled_count.set(QString::number(enabled));
    disabled_count.set(QString::number(disabled));
    total_count.set(QString::number(enabled + disabled));
    status_text.set(QStringLiteral("Loaded %1 mods.").arg(enabled + disabled));
    return std::nullopt;
}

std::variant<int, QString> Corvane::add_mods_to_tree(std::size_t location, bool enabled,
                                                     const fs::path& folder) {
    const ModScan scan = scan_mod_folder(folder);
    if (scan.error) {
        return *scan.error;
    }
    path_by_item_id.add_folder(folder, scan.mods);
    pending_rows_.insert(pending_rows_.end(), scan.mods.size(),
                         ModRow{static_cast<quint16>(location), enabled});
    return static_cast<int>(scan.mods.size());
}

std::vector<SelectedMod> Corvane::get_selected_mods() {
    QModelIndexList rows = tree->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        dialogs_.warning(QStringLiteral("No selection"),
                         QStringLiteral("Select at least one mod first."));
        return {};
    }
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<SelectedMod> selected;
    selected.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& index : rows) {
        const int row = index.row();
        selected.push_back({row, model_->name_of(row), model_->type_of(row), model_->status_of(row),
                            path_by_item_id[static_cast<std::size_t>(row)]});
    }
    return selected;
}

} // namespace corvane
