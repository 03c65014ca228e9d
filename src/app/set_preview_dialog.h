#pragma once

#include "modsets/set_plan.h"

#include <QDialog>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvane {

// What applying a set would change, before anything moves: the mods it would
// enable and disable, those it wants that are not installed (with the name and
// version it recorded, so the player knows what to get), and the installed mods it
// does not name, with the choice to disable those too.
class SetPreviewDialog : public QDialog {
    Q_OBJECT

public:
    SetPreviewDialog(QWidget* parent, const QString& source, const SetPlan& plan);

    bool disable_unnamed() const;

private:
    QTreeWidgetItem* add_group(const QString& title, std::size_t count);
    void add_mods(QTreeWidgetItem* group, const std::vector<SelectedMod>& mods, bool show_state);
    void show_unnamed_fate();

    const SetPlan& plan_;
    QTreeWidget* lists_;
    QTreeWidgetItem* disable_group_ = nullptr;
    QTreeWidgetItem* unnamed_group_ = nullptr;
    QCheckBox* disable_unnamed_;
};

} // namespace corvane
