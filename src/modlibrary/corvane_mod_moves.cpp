#include "app/corvane.h"
#include "modlibrary/folder_move.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

void Corvane::enable_selected() { move_selected_mods(true); }

void Corvane::disable_selected() { move_selected_mods(false); }

void Corvane::move_selected_mods(bool enable) {
    const std::vector<SelectedMod> selected = get_selected_mods();
    if (selected.empty()) {
        return;
    }
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return;
    }
    const QString already = enable ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    int moved = 0;
    int skipped = 0;
    for (const SelectedMod& mod : selected) {
        const ModLocation* location = find_location(mod_locations, mod.type);
        if (!location || mod.status == already) {
            ++skipped;
            continue;
        }
        const fs::path target = join_relative(*game_dir, enable ? location->enabled_folder
                                                                : location->disabled_folder) /
                                mod.path.filename();
        if (path_exists(target)) {
            ++skipped;
            continue;
        }
        if (const auto failure = move_mod_folder(mod.path, target)) {
            dialogs_.error(QStringLiteral("Error"),
                           QStringLiteral("Could not move %1:\n\n%2")
                               .arg(path_to_text(mod.path.filename()), *failure));
            continue;
        }
        ++moved;
    }
    if (const auto failure = rebuild_mod_list()) {
        show_listing_failure(*failure);
        return;
    }
    status_text.set(QStringLiteral("%1 mod(s) %2. %3 skipped.")
                        .arg(moved)
                        .arg(enable ? QStringLiteral("enabled") : QStringLiteral("disabled"))
                        .arg(skipped));
}

} // namespace corvane
