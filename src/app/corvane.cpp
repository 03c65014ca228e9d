#include "app/corvane.h"

#include <QWidget>

namespace corvane {

Corvane::Corvane(QWidget* root_window, Dialogs& dialogs, Platform& platform)
    : root(root_window), game_path(QString()), status_text(QStringLiteral("Ready")),
      enabled_count(QStringLiteral("0")), disabled_count(QStringLiteral("0")),
      total_count(QStringLiteral("0")), mod_locations(default_mod_locations()),
      colors(dark_palette()), dialogs_(dialogs), platform_(platform) {
    root->setWindowTitle(QStringLiteral("Corvane"));
    root->resize(1400, 1050);
    root->setMinimumSize(1000, 700);
    setup_style();
    build_ui();
    detect_at_startup();
}

} // namespace corvane
