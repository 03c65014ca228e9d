#include "app/corvane.h"
#include "paths/path_text.h"

namespace corvane {

namespace fs = std::filesystem;

std::optional<fs::path> Corvane::get_game_dir() {
    const fs::path path = path_from_text(game_path_.get());
    if (path.empty() || !path_exists(path)) {
        dialogs_.error(QStringLiteral("Error"),
                       QStringLiteral("Please select a valid PAYDAY 2 folder first."));
        return std::nullopt;
    }
    return path;
}

bool Corvane::create_folders(bool show_message) {
    const auto game_dir = get_game_dir();
    if (!game_dir) {
        return false;
    }
    if (const auto failure = library_.create_folders(*game_dir)) {
        dialogs_.error(QStringLiteral("Error"),
                       QStringLiteral("Could not create a mod folder:\n\n%1").arg(*failure));
        return false;
    }
    status_text_.set(QStringLiteral("Required mod folders are ready."));
    if (show_message) {
        dialogs_.information(QStringLiteral("Folders ready"),
                             QStringLiteral("All required mod folders exist now."));
    }
    return true;
}

} // namespace corvane
