#include "app/corvane.h"

#include "app/mod_details_pane.h"
#include "app/mod_list_model.h"
#include "app/mod_list_proxy.h"
#include "app/problem_scan.h"
#include "app/window_fit.h"
#include "theme/dark_theme.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QScreen>
#include <QTreeView>
#include <QWidget>

namespace corvane {

Corvane::Corvane(QWidget* root_window, Dialogs& dialogs, Platform& platform)
    : root_(root_window), game_path_(QString()), status_text_(QStringLiteral("Ready")),
      enabled_count_(QStringLiteral("0")), disabled_count_(QStringLiteral("0")),
      total_count_(QStringLiteral("0")), colors_(dark_palette()), game_folder_(platform),
      dialogs_(dialogs), platform_(platform) {
    root_->setWindowTitle(QStringLiteral("Corvane"));
    root_->resize(1400, 1050);
    root_->setMinimumSize(1000, 700);
    fit_to_screen();
    setup_style();
    build_ui();
    detect_at_startup();
}

Corvane::~Corvane() = default;

void Corvane::setup_style() { apply_dark_theme(root_, colors_); }

void Corvane::fit_to_screen() {
    const QScreen* screen = root_->screen();
    if (!screen) {
        return;
    }
    const WindowFit fit =
        fit_window(root_->size(), root_->minimumSize(), screen->availableGeometry());
    root_->setMinimumSize(fit.minimum);
    root_->resize(fit.size);
    if (fit.position) {
        root_->move(*fit.position);
    }
}

void Corvane::show_selection_details() {
    const QModelIndexList rows = tree_->selectionModel()->selectedRows();
    if (rows.size() != 1) {
        details_->show_count(static_cast<int>(rows.size()));
        return;
    }
    const int row = proxy_->mapToSource(rows.front()).row();
    const ModRow& mod = library_.listing().row(static_cast<std::size_t>(row));
    details_->show_mod(model_->name_of(row), library_.listing().path(static_cast<std::size_t>(row)),
                       holds_blt_mods(library_.mod_locations()[mod.location]),
                       model_->problem_text(row));
}

void Corvane::scan_after_paint() {
    ++scan_generation_;
    scan_pending_ = tree_->isVisible();
    if (!scan_pending_) {
        problem_scan_->start(library_.listing(), library_.mod_locations());
    }
}

bool Corvane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == root_ && take_drop(event)) {
        return true;
    }
    if (scan_pending_ && watched == tree_->viewport() && event->type() == QEvent::Paint) {
        scan_pending_ = false;
        // Queued, so it starts when this paint is done; a later refresh makes it stale.
        const int generation = scan_generation_;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == scan_generation_) {
                    problem_scan_->start(library_.listing(), library_.mod_locations());
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void Corvane::show_problems(const std::vector<ModProblem>& problems) {
    model_->set_problems(problems);
    show_selection_details();
    emit problems_shown();
}

} // namespace corvane
