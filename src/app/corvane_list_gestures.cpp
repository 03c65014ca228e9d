#include "app/corvane.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTreeView>

namespace corvane {

namespace {

void on_keys(const QKeySequence& keys, QWidget* parent, Qt::ShortcutContext context,
             const std::function<void()>& action) {
    auto* shortcut = new QShortcut(keys, parent);
    shortcut->setContext(context);
    QObject::connect(shortcut, &QShortcut::activated, parent, action);
}

} // namespace

// The habits of every file list: keys on the list act on its selection, F5, Ctrl+F
// and Esc work anywhere in the window. Keys bound to the list only, so Delete in a
// text field still deletes text.
void Corvane::add_list_gestures() {
    on_keys(QKeySequence::Delete, tree_, Qt::WidgetShortcut, [this] { delete_selected(); });
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        on_keys(QKeySequence(key), tree_, Qt::WidgetShortcut, [this] { toggle_selected(); });
    }
    connect(tree_, &QTreeView::doubleClicked, this, [this] { toggle_selected(); });
    on_keys(QKeySequence(Qt::Key_F5), root_, Qt::WindowShortcut, [this] { refresh_mods(); });
    on_keys(QKeySequence::Find, root_, Qt::WindowShortcut, [this] {
        filter_field_->setFocus(Qt::ShortcutFocusReason);
        filter_field_->selectAll();
    });
    on_keys(QKeySequence(Qt::Key_Escape), root_, Qt::WindowShortcut,
            [this] { filter_field_->clear(); });
    connect(tree_, &QWidget::customContextMenuRequested, this, &Corvane::show_list_menu);
}

void Corvane::show_list_menu(const QPoint& position) {
    const int selected = static_cast<int>(tree_->selectionModel()->selectedRows().size());
    auto* menu = new QMenu(tree_);
    menu->setObjectName(QStringLiteral("list_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& text, void (Corvane::*operation)(), bool enabled) {
        QAction* action = menu->addAction(text, this, operation);
        action->setEnabled(enabled);
    };
    add(QStringLiteral("Enable"), &Corvane::enable_selected, selected > 0);
    add(QStringLiteral("Disable"), &Corvane::disable_selected, selected > 0);
    add(QStringLiteral("Delete"), &Corvane::delete_selected, selected > 0);
    menu->addSeparator();
    // One file manager window per mod would flood the desktop for a large selection.
    add(QStringLiteral("Open Mod Folder"), &Corvane::open_selected_mod_folder, selected == 1);
    add(QStringLiteral("Copy Path"), &Corvane::copy_selected_paths, selected > 0);
    menu->popup(tree_->viewport()->mapToGlobal(position));
}

} // namespace corvane
