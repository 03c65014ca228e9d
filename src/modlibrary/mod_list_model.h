#pragma once

#include "modlibrary/mod_locations.h"
#include "modlibrary/mod_paths.h"

#include <QAbstractTableModel>
#include <QColor>
#include <filesystem>
#include <vector>

namespace corvane {

// One row of the mod list. Its identifier is its row number; the folder behind it
// is in the path table the model was given, under the same identifier.
struct ModRow {
    quint16 location = 0; // index into the mod type table
    bool enabled = false;
};

// The mod list's rows, shown by a QTreeView. Texts are made only for the rows the
// view asks for, so a list of many thousands of mods costs one small record each.
class ModListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, TypeColumn, StatusColumn, PathColumn, ColumnCount };

    ModListModel(const std::vector<ModLocation>& locations, const ModPaths& paths,
                 QColor enabled_colour, QColor disabled_colour, QObject* parent = nullptr);

    // Replaces every row in one step; `rows` matches the path table entry for entry.
    void reset_rows(std::vector<ModRow> rows);
    void clear();

    const ModRow& row_at(int row) const { return rows_[static_cast<std::size_t>(row)]; }
    QString name_of(int row) const;
    QString type_of(int row) const;
    QString status_of(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    const std::vector<ModLocation>& locations_;
    const ModPaths& paths_;
    std::vector<ModRow> rows_;
    QColor enabled_colour_;
    QColor disabled_colour_;
};

} // namespace corvane
