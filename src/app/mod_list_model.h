#pragma once

#include "modlibrary/mod_library.h"
#include "modlibrary/mod_problems.h"

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

namespace corvane {

// The mod list's rows, read from the mod library's last listing and shown by a
// QTreeView. Texts are made only for the rows the view asks for, so a list of many
// thousands of mods costs one small record each. The problems found for each row
// arrive later and mark the name with an icon and an explanation.
class ModListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, TypeColumn, StatusColumn, PathColumn, ColumnCount };
    // The one-sentence explanation of a row's mark; empty when it has none.
    static constexpr int ProblemRole = Qt::UserRole + 1;

    ModListModel(const ModLibrary& library, QColor enabled_colour, QColor disabled_colour,
                 QObject* parent = nullptr);

    // Runs `change`, which rebuilds the library's listing, as one reset of the view.
    template <typename Change> void rebuild(Change&& change) {
        beginResetModel();
        problems_.clear();
        change();
        endResetModel();
    }
    // Marks every row at once; `problems` matches the listing row for row.
    void set_problems(std::vector<ModProblem> problems);

    QString problem_text(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const ModRow& row_at(int row) const;
    // The texts of a row's cells, made only when the view asks for them.
    QString name_of(int row) const;
    QString type_of(int row) const;
    QString status_of(int row) const;
    QVariant mark_of(int row) const;

    const ModLibrary& library_;
    std::vector<ModProblem> problems_;
    QColor enabled_colour_;
    QColor disabled_colour_;
};

} // namespace corvane
