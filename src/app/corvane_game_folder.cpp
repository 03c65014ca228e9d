#include "app/corvane.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

bool Corvane::set_game_folder(const fs::path& path, bool show_message) {
    if (!path_exists(path)) {
        dialogs_.error(QStringLiteral("Error"),
                       QStringLiteral("The selected folder does not exist."));
        return false;
    }
    game_path_.set(display_path(path));
    if (!create_folders(false)) {
        return false;
    }
    if (const auto failure = rebuild_mod_list()) {
        show_listing_failure(*failure);
        return false;
    }
    if (show_message) {
        status_text_.set(QStringLiteral("Using PAYDAY 2 folder: %1").arg(display_path(path)) +
                         work_notice_);
    }
    return true;
}

void Corvane::select_folder() {
    const QString chosen = dialogs_.choose_folder(QStringLiteral("Select your PAYDAY 2 folder"));
    if (!chosen.isEmpty()) {
        set_game_folder(path_from_text(chosen));
    }
}

void Corvane::open_game_folder() {
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return;
    }
    if (const auto failure = game_folder_.open_folder(*game_dir)) {
        dialogs_.error(QStringLiteral("Error"), *failure);
    }
}

std::optional<fs::path> Corvane::auto_detect_payday2() {
    return game_folder_.auto_detect_payday2();
}

void Corvane::handle_auto_detect() {
    const auto found = auto_detect_payday2();
    if (!found) {
        dialogs_.warning(QStringLiteral("Not found"),
                         QStringLiteral("Could not auto-detect PAYDAY 2.\n\n"
                                        "Please select your PAYDAY 2 folder manually."));
        return;
    }
    if (set_game_folder(*found)) {
        dialogs_.information(
            QStringLiteral("PAYDAY 2 found"),
            QStringLiteral("Detected PAYDAY 2 here:\n\n%1").arg(display_path(*found)));
    }
}

std::optional<QString> Corvane::adopt_quietly(const fs::path& path) {
    game_path_.set(display_path(path));
    if (const auto failure = library_.create_folders(path)) {
        return QStringLiteral("its mod folders could not be created: %1").arg(*failure);
    }
    if (const auto failure = rebuild_mod_list()) {
        return QStringLiteral("its mods could not be listed: %1").arg(*failure);
    }
    return std::nullopt;
}

// Runs before the window is shown, so it reports only through the status line.
void Corvane::detect_at_startup() {
    const auto found = auto_detect_payday2();
    if (!found) {
        status_text_.set(QStringLiteral("PAYDAY 2 not auto-detected. Select the folder manually."));
        return;
    }
    const QString detected = display_path(*found);
    if (const auto failure = adopt_quietly(*found)) {
        status_text_.set(
            QStringLiteral("Auto-detected PAYDAY 2: %1, but %2").arg(detected, *failure));
        return;
    }
    status_text_.set(QStringLiteral("Auto-detected PAYDAY 2: %1").arg(detected) + work_notice_);
}

} // namespace corvane
