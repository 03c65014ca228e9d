#include "app/corvane.h"
#include "app/long_work.h"
#include "app/problem_text.h"
#include "app/skip_report.h"
#include "modlibrary/loader_folders.h"

#include <QLabel>
#include <QThread>

namespace corvane {

namespace fs = std::filesystem;

void Corvane::enable_selected() { move_selected_mods(true); }

void Corvane::disable_selected() { move_selected_mods(false); }

std::vector<SelectedMod>
Corvane::confirm_loader_folders(std::vector<SelectedMod> mods, const QString& action,
                                std::vector<SelectedMod>& kept,
                                const std::function<bool(const SelectedMod&)>& touched) {
    std::vector<SelectedMod> go_on;
    for (SelectedMod& mod : mods) {
        const ModLocation* location = find_location(library_.mod_locations(), mod.type);
        const auto folder =
            location && holds_blt_mods(*location) ? loader_folder(mod.name) : std::nullopt;
        if (folder && touched(mod) &&
            !dialogs_.ask_yes_no(QStringLiteral("Mod loader folder"),
                                 QStringLiteral("\"%1\" is the mod loader's own folder, not a mod. "
                                                "%2\n\n%3 it anyway?")
                                     .arg(mod.name, loader_folder_role(*folder), action))) {
            kept.push_back(std::move(mod));
            continue;
        }
        go_on.push_back(std::move(mod));
    }
    return go_on;
}

ModLibrary::FailureHandler Corvane::failure_box(const QString& verb) {
    return [this, verb](const FailedMod& mod) {
        const auto show = [&] {
            dialogs_.error(QStringLiteral("Error"),
                           QStringLiteral("Could not %1 %2:\n\n%3").arg(verb, mod.name, mod.error));
        };
        if (QThread::currentThread() == thread()) {
            show();
        } else {
            QMetaObject::invokeMethod(this, show, Qt::BlockingQueuedConnection);
        }
    };
}

void Corvane::run_with_progress(const QString& title, bool can_stop,
                                const std::function<void(fileops::WorkProgress&)>& work) {
    const std::unique_ptr<ProgressWindow> window = dialogs_.progress_window(title, can_stop);
    run_long_work(*window, [&] { work(*window); });
}

void Corvane::move_selected_mods(bool enable) {
    std::vector<SelectedMod> selected = get_selected_mods();
    if (selected.empty()) {
        return;
    }
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return;
    }
    std::vector<SelectedMod> kept;
    if (!enable) {
        // Only what would really move is asked about.
        selected = confirm_loader_folders(std::move(selected), QStringLiteral("Disable"), kept,
                                          [&](const SelectedMod& mod) {
                                              return std::holds_alternative<fs::path>(
                                                  library_.move_target(mod, *game_dir, false));
                                          });
    }
    MoveReport report;
    run_with_progress(enable ? QStringLiteral("Enabling mods") : QStringLiteral("Disabling mods"),
                      true, [&](fileops::WorkProgress& progress) {
                          report =
                              library_.move_mods(selected, *game_dir, enable,
                                                 failure_box(QStringLiteral("move")), &progress);
                      });
    for (const SelectedMod& mod : kept) {
        report.skipped.push_back({mod.name, SkipReason::KeptByUser, {}});
    }
    if (const auto failure = rebuild_mod_list()) {
        show_listing_failure(*failure);
        return;
    }
    status_text_.set(QStringLiteral("%1 mod(s) %2. %3 skipped.%4")
                         .arg(report.moved)
                         .arg(enable ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                         .arg(report.skipped.size())
                         .arg(report.stopped ? QStringLiteral(" Stopped.") : QString()));
    status_label_->setToolTip(skip_report(report.skipped, enable));
}

} // namespace corvane
