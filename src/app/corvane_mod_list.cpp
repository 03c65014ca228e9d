#include "app/corvane.h"
#include "app/mod_list_model.h"
#include "app/mod_list_proxy.h"
#include "app/problem_scan.h"
#include "paths/path_text.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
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
    problem_scan_->cancel();
    ++scan_generation_;
    scan_pending_ = false;
    model_->rebuild([this] { library_.clear(); });
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return std::nullopt; // the box has told the user; the list simply stays empty
    }
    recover_interrupted_work(*game_dir);
    std::optional<QString> failure;
    // The view gets all rows in one reset rather than one insertion per row.
    model_->rebuild([&] { failure = library_.refresh(*game_dir); });
    // The marks come from a copy of the listing, read on a worker thread after the
    // list is shown.
    scan_after_paint();
    if (failure) {
        return failure;
    }
    const ModListing& listing = library_.listing();
    enabled_count_.set(QString::number(listing.enabled_count()));
    disabled_count_.set(QString::number(listing.disabled_count()));
    total_count_.set(QString::number(listing.size()));
    const QString work_notice = report_interrupted_work();
    status_text_.set(QStringLiteral("Loaded %1 mods.").arg(listing.size()) + work_notice);
    if (!work_notice.isEmpty()) {
        QStringList details;
        for (const WorkLeftover& leftover : interrupted_.leftovers) {
            details << leftover.what;
        }
        status_label_->setToolTip((details + interrupted_.failures).join(QLatin1Char('\n')));
    }
    return std::nullopt;
}

std::vector<SelectedMod> Corvane::get_selected_mods() {
    QModelIndexList rows = tree_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        dialogs_.warning(QStringLiteral("No selection"),
                         QStringLiteral("Select at least one mod first."));
        return {};
    }
    // Top to bottom as the list shows them, which a sort or filter may change.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<SelectedMod> selected;
    selected.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& index : rows) {
        const int row = proxy_->mapToSource(index).row();
        selected.push_back({row, model_->name_of(row), model_->type_of(row), model_->status_of(row),
                            library_.listing().path(static_cast<std::size_t>(row))});
    }
    return selected;
}

void Corvane::toggle_selected() {
    const QModelIndexList rows = tree_->selectionModel()->selectedRows();
    const bool all_disabled =
        !rows.isEmpty() && std::all_of(rows.begin(), rows.end(), [this](const QModelIndex& index) {
            return !library_.listing()
                        .row(static_cast<std::size_t>(proxy_->mapToSource(index).row()))
                        .enabled;
        });
    move_selected_mods(all_disabled);
}

void Corvane::open_selected_mod_folder() {
    const std::vector<SelectedMod> selected = get_selected_mods();
    if (selected.empty()) {
        return;
    }
    if (const auto failure = game_folder_.open_folder(selected.front().path)) {
        dialogs_.error(QStringLiteral("Error"), *failure);
    }
}

void Corvane::copy_selected_paths() {
    QStringList paths;
    for (const SelectedMod& mod : get_selected_mods()) {
        paths << display_path(mod.path);
    }
    if (!paths.isEmpty()) {
        QApplication::clipboard()->setText(paths.join(QLatin1Char('\n')));
    }
}

} // namespace corvane
