#include "theme/dark_theme.h"

#include "theme/style_sheet.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>

namespace corvane {

void apply_dark_theme(QWidget* root, const Palette& colors) {
    const QPalette palette = dark_widget_palette(colors);
    root->setPalette(palette);
    root->setAutoFillBackground(true);
    // Fusion is the toolkit's own neutral base that the style sheet draws over.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
    QApplication::setFont(QFont(QStringLiteral("Segoe UI"), 10));
    qApp->setStyleSheet(dark_style_sheet(colors));
}

} // namespace corvane
