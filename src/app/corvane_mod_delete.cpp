#include "app/corvane.h"

#include <QStringList>

namespace corvane {

namespace {

constexpr std::size_t kNamesListed = 8;

QString names_to_confirm(const std::vector<SelectedMod>& selected) {
    QStringList names;
    for (std::size_t i = 0; i < selected.size() && i < kNamesListed; ++i) {
        names << selected[i].name;
    }
    QString text = names.join(QLatin1Char('\n'));
    if (selected.size() > kNamesListed) {
        text += QStringLiteral("\n...and %1 more").arg(selected.size() - kNamesListed);
    }
    return text;
}

} // namespace

void Corvane::delete_selected() {
    const std::vector<SelectedMod> selected = get_selected_mods();
    if (selected.empty()) {
        return;
    }
    if (!dialogs_.ask_yes_no(QStringLiteral("Delete selected mods"),
                             QStringLiteral("Delete these mod folders permanently?\n\n%1")
                                 .arg(names_to_confirm(selected)))) {
        return;
    }
    std::vector<SelectedMod> kept;
    const std::vector<SelectedMod> confirmed = confirm_loader_folders(
        selected, QStringLiteral("Delete"), kept, [](const SelectedMod&) { return true; });
    DeleteReport report;
    run_with_progress(QStringLiteral("Deleting mods"), false, [&](fileops::WorkProgress& progress) {
        report = library_.delete_mods(confirmed, failure_box(QStringLiteral("delete")), &progress);
    });
    if (const auto failure = rebuild_mod_list()) {
        show_listing_failure(*failure);
        return;
    }
    status_text_.set(QStringLiteral("Deleted %1 mod(s).").arg(report.deleted));
}

} // namespace corvane
