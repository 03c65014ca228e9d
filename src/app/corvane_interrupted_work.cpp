#include "app/corvane.h"
#include "paths/path_text.h"

#include <QPushButton>

namespace corvane {

namespace {

constexpr qsizetype kLeftoversListed = 8;

QString leftovers_to_confirm(const std::vector<WorkLeftover>& leftovers) {
    QStringList lines;
    for (const WorkLeftover& leftover : leftovers) {
        if (lines.size() == kLeftoversListed) {
            lines << QStringLiteral("...and %1 more").arg(leftovers.size() - kLeftoversListed);
            break;
        }
        lines << QStringLiteral("%1:\n%2").arg(leftover.what, display_path(leftover.folder));
    }
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace

QString Corvane::recover_interrupted_work(const std::filesystem::path& game_dir) {
    InterruptedWork work = corvane::recover_interrupted_work(game_dir, library_.mod_locations());
    work_leftovers_ = std::move(work.leftovers);
    work_failures_ = std::move(work.failures);
    clean_up_button_->setVisible(!work_leftovers_.empty());
    QString notice;
    if (work.finished > 0) {
        notice += QStringLiteral(" Finished %1 interrupted move(s).").arg(work.finished);
    }
    if (work.restored > 0) {
        notice += QStringLiteral(" Put back %1 mod(s) an interrupted move had set aside.")
                      .arg(work.restored);
    }
    if (!work_leftovers_.empty()) {
        notice += QStringLiteral(" Interrupted work left %1 folder(s) behind.")
                      .arg(work_leftovers_.size());
    }
    work_notice_ = notice;
    return notice;
}

void Corvane::clean_up_work() {
    if (work_leftovers_.empty()) {
        return;
    }
    if (!dialogs_.ask_yes_no(QStringLiteral("Clean up"),
                             QStringLiteral("Remove what interrupted work left behind?\n\n%1")
                                 .arg(leftovers_to_confirm(work_leftovers_)))) {
        return;
    }
    const QStringList failures = clean_up_leftovers(work_leftovers_);
    if (!failures.isEmpty()) {
        dialogs_.error(QStringLiteral("Error"),
                       QStringLiteral("Could not clean up:\n\n%1").arg(failures.join('\n')));
    }
    refresh_mods();
}

} // namespace corvane
