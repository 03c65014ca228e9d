#include "app/mod_list_presenter.h"

#include "app/listing_scan.h"
#include "app/mod_details_pane.h"
#include "app/mod_list_model.h"
#include "app/mod_list_proxy.h"
#include "app/observable_text.h"
#include "app/problem_scan.h"
#include "app/selection_keeper.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>

namespace corvane {

ModListPresenter::ModListPresenter(ModLibrary& library, const Palette& colors,
                                   const ListCounters& counters, QObject* parent)
    : QObject(parent), library_(library), counters_(counters),
      model_(new ModListModel(library, QColor(colors.at("green")), QColor(colors.at("red")), this)),
      proxy_(new ModListProxy(this)), problem_scan_(new ProblemScan(this)),
      summary_scan_(std::make_unique<ListingScan<std::vector<ModSummary>>>(
          read_mod_summaries,
          [this](const std::vector<ModSummary>& summaries) { model_->set_summaries(summaries); })) {
    proxy_->setSourceModel(model_);
    connect(problem_scan_, &ProblemScan::found, this, &ModListPresenter::show_problems);
    connect(model_, &ModListModel::toggle_requested, this, [this](int row) {
        // Once the view is done with the click: the toggle rebuilds the list under it.
        QMetaObject::invokeMethod(
            this,
            [this, mod = library_.listing().selected(static_cast<std::size_t>(row))] {
                emit toggle_requested(mod);
            },
            Qt::QueuedConnection);
    });
}

ModListPresenter::~ModListPresenter() = default;

QAbstractItemModel* ModListPresenter::view_model() const { return proxy_; }

void ModListPresenter::attach(QTreeView* tree, ModDetailsPane* details, QLineEdit* filter,
                              QLabel* shown) {
    tree_ = tree;
    keeper_ = std::make_unique<SelectionKeeper>(tree_, proxy_);
    details_ = details;
    shown_ = shown;
    tree_->viewport()->installEventFilter(this);
    connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ModListPresenter::show_selection_details);
    // A refresh drops the selection without a selection signal.
    connect(proxy_, &QAbstractItemModel::modelReset, this,
            &ModListPresenter::show_selection_details);
    connect(filter, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->set_filter_text(text);
        count_shown();
    });
    connect(proxy_, &QAbstractItemModel::modelReset, this, &ModListPresenter::count_shown);
    connect(proxy_, &QAbstractItemModel::layoutChanged, this, &ModListPresenter::count_shown);
}

void ModListPresenter::clear() {
    if (keeper_) {
        keeper_->remember(library_.listing());
    }
    problem_scan_->cancel();
    summary_scan_->cancel();
    ++scan_generation_;
    scan_pending_ = false;
    model_->rebuild([this] { library_.clear(); });
}

std::optional<QString> ModListPresenter::rebuild(const std::filesystem::path& game_dir) {
    std::optional<QString> failure;
    // The view gets all rows in one reset rather than one insertion per row.
    model_->rebuild([&] { failure = library_.refresh(game_dir); });
    if (keeper_) {
        keeper_->restore(library_.listing());
    }
    // The marks come from a copy of the listing, read on a worker thread after the
    // list is shown.
    scan_after_paint();
    if (failure) {
        return failure;
    }
    const ModListing& listing = library_.listing();
    counters_.enabled.set(QString::number(listing.enabled_count()));
    counters_.disabled.set(QString::number(listing.disabled_count()));
    counters_.total.set(QString::number(listing.size()));
    return std::nullopt;
}

void ModListPresenter::select_after_rebuild(const std::vector<SelectedMod>& mods) {
    if (keeper_) {
        keeper_->choose(mods);
    }
}

std::vector<std::size_t> ModListPresenter::selected_rows() const {
    QModelIndexList rows = tree_->selectionModel()->selectedRows();
    // Top to bottom as the list shows them, which a sort or filter may change.
    std::sort(rows.begin(), rows.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::size_t> ids;
    ids.reserve(static_cast<std::size_t>(rows.size()));
    for (const QModelIndex& index : rows) {
        ids.push_back(static_cast<std::size_t>(proxy_->mapToSource(index).row()));
    }
    return ids;
}

std::vector<SelectedMod> ModListPresenter::selected_mods() const {
    std::vector<SelectedMod> selected;
    for (const std::size_t id : selected_rows()) {
        selected.push_back(library_.listing().selected(id));
    }
    return selected;
}

bool ModListPresenter::all_selected_disabled() const {
    const std::vector<std::size_t> ids = selected_rows();
    return !ids.empty() && std::none_of(ids.begin(), ids.end(), [this](std::size_t id) {
        return library_.listing().row(id).enabled;
    });
}

void ModListPresenter::show_selection_details() {
    const std::vector<std::size_t> ids = selected_rows();
    if (ids.size() != 1) {
        details_->show_count(static_cast<int>(ids.size()));
        return;
    }
    const int row = static_cast<int>(ids.front());
    const SelectedMod mod = library_.listing().selected(ids.front());
    details_->show_mod(mod.name, mod.path, mod.type == ModType::BltMods, model_->problem_text(row));
}

void ModListPresenter::show_problems(const std::vector<ModProblem>& problems) {
    // One worker at a time, so the scans never take every core from the window.
    summary_scan_->start(library_.listing());
    model_->set_problems(problems);
    show_selection_details();
    emit problems_shown();
}

void ModListPresenter::count_shown() {
    shown_->setText(proxy_->filter_text().isEmpty() ? QString()
                                                    : QStringLiteral("Showing %1 of %2 mods")
                                                          .arg(proxy_->rowCount())
                                                          .arg(model_->rowCount()));
}

void ModListPresenter::scan_after_paint() {
    ++scan_generation_;
    scan_pending_ = tree_ && tree_->isVisible();
    if (!scan_pending_) {
        start_scans();
    }
}

void ModListPresenter::start_scans() { problem_scan_->start(library_.listing()); }

bool ModListPresenter::eventFilter(QObject* watched, QEvent* event) {
    if (scan_pending_ && watched == tree_->viewport() && event->type() == QEvent::Paint) {
        scan_pending_ = false;
        // Queued, so it starts when this paint is done; a later refresh makes it stale.
        const int generation = scan_generation_;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == scan_generation_) {
                    start_scans();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvane
