#include "theme/style_sheet.h"

#include <QColor>

namespace corvane {

namespace {

// Button states are listed pressed first, then under the pointer: with equal
// selectors the later rule wins, so a pressed button under the pointer shows its
// colour for the pointer.
const char* const kTemplate = R"(
QWidget { background-color: @bg; color: @text; font-family: "Segoe UI"; font-size: 10pt; }
QFrame { background-color: @bg; }
QFrame[corvaneStyle="Card"] { background-color: @panel; border: none; }
QLabel { background-color: @bg; color: @text; }
QLabel[corvaneStyle="Muted"] { color: @muted; background-color: @bg; }
QLabel[corvaneStyle="Title"] { font-size: 24pt; font-weight: bold; color: @accent; background-color: @bg; }
QLabel[corvaneStyle="Subtitle"] { font-size: 11pt; color: @muted; background-color: @bg; }
QLabel[corvaneStyle="Stat"] { font-size: 22pt; font-weight: bold; color: @text; background-color: @panel; }
QLabel[corvaneStyle="StatName"] { font-size: 10pt; color: @muted; background-color: @panel; }
QPushButton { padding: 8px 14px; background-color: @panel2; color: @text; border: 0px; }
QPushButton:pressed { background-color: #444444; }
QPushButton:hover { background-color: #333333; }
QPushButton[corvaneStyle="Accent"] { background-color: @accent; color: #111111; font-weight: bold; }
QPushButton[corvaneStyle="Accent"]:pressed { background-color: #d99a00; }
QPushButton[corvaneStyle="Accent"]:hover { background-color: #ffd35a; }
QPushButton[corvaneStyle="Danger"] { background-color: #5c1f1f; color: #ffffff; }
QPushButton[corvaneStyle="Danger"]:pressed { background-color: #8b3030; }
QPushButton[corvaneStyle="Danger"]:hover { background-color: #7a2929; }
QLabel[corvaneStyle="DetailsTitle"] { font-weight: bold; color: @accent; background-color: @panel; }
QLabel[corvaneStyle="DetailsBody"] { color: @text; background-color: @panel; }
QLabel[corvaneStyle="Hint"] { font-size: 12pt; color: @muted; background-color: @panel; }
QLabel[corvaneStyle="Stat"][compact="true"] { font-size: 13pt; }
QSplitter::handle { background-color: @bg; }
QLineEdit { padding: 8px; background-color: @panel; color: @text; border: 1px solid @border; }
QTreeView { background-color: @panel; color: @text; border: 0px; outline: 0; }
QTreeView::item { height: @rowpx; }
QTreeView::item:selected { background-color: #4a3a12; color: #ffffff; }
QTreeView::item:focus { background-color: #3a3322; }
QTreeView::item:selected:focus { background-color: #5c4a17; color: #ffffff; }
QTreeView::indicator { width: 12px; height: 12px; border: 1px solid @muted; background-color: @panel; }
QTreeView::indicator:checked { border: 1px solid @accent; background-color: @accent; }
QHeaderView { background-color: @panel2; }
QHeaderView::section { background-color: @panel2; color: @accent; font-weight: bold; border: none; padding: 6px; }
QLineEdit:focus { border: 1px solid @accent; }
QPushButton:focus { border: 1px solid @accent; }
QCheckBox::indicator { width: 14px; height: 14px; background-color: @panel; border: 1px solid @muted; }
QCheckBox::indicator:checked { background-color: @accent; border: 1px solid @accent; }
QCheckBox:focus { color: @accent; }
QMenu { background-color: @panel2; color: @text; border: 1px solid @border; }
QMenu::item { padding: 6px 24px; }
QMenu::item:selected { background-color: #4a3a12; color: #ffffff; }
QMenu::item:disabled { color: @muted; }
QScrollBar { background-color: @panel; border: none; margin: 0; }
QScrollBar:vertical { width: 14px; }
QScrollBar:horizontal { height: 14px; }
QScrollBar::handle { background-color: @border; border-radius: 4px; margin: 2px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::handle:hover { background-color: #4a4a4a; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

} // namespace

QString dark_style_sheet(const Palette& colors) {
    QString sheet = QString::fromLatin1(kTemplate);
    sheet.replace(QStringLiteral("@rowpx"), QStringLiteral("%1px").arg(kListRowHeight));
    // Longer role names first, so "@panel" does not eat the start of "@panel2".
    for (auto it = colors.rbegin(); it != colors.rend(); ++it) {
        sheet.replace(QLatin1Char('@') + it->first, it->second);
    }
    return sheet;
}

QPalette dark_widget_palette(const Palette& colors) {
    const auto color = [&](const char* role) {
        return QColor(colors.at(QString::fromLatin1(role)));
    };
    QPalette palette;
    palette.setColor(QPalette::Window, color("bg"));
    palette.setColor(QPalette::WindowText, color("text"));
    palette.setColor(QPalette::Base, color("panel"));
    palette.setColor(QPalette::AlternateBase, color("panel2"));
    palette.setColor(QPalette::Text, color("text"));
    palette.setColor(QPalette::Button, color("panel2"));
    palette.setColor(QPalette::ButtonText, color("text"));
    palette.setColor(QPalette::ToolTipBase, color("panel2"));
    palette.setColor(QPalette::ToolTipText, color("text"));
    palette.setColor(QPalette::PlaceholderText, color("muted"));
    palette.setColor(QPalette::Highlight, QColor(0x4a, 0x3a, 0x12));
    palette.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    palette.setColor(QPalette::Link, color("accent"));
    return palette;
}

} // namespace corvane
