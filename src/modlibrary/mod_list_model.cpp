#include "modlibrary/mod_list_model.h"

#include "paths/path_text.h"

namespace corvane {

ModListModel::ModListModel(const std::vector<ModLocation>& locations, const ModPaths& paths,
                           QColor enabled_colour, QColor disabled_colour, QObject* parent)
    : QAbstractTableModel(parent), locations_(locations), paths_(paths),
      enabled_colour_(enabled_colour), disabled_colour_(disabled_colour) {}

void ModListModel::reset_rows(std::vector<ModRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ModListModel::clear() { reset_rows({}); }

QString ModListModel::name_of(int row) const {
    return native_text(paths_.name(static_cast<std::size_t>(row)));
}

QString ModListModel::type_of(int row) const { return locations_[row_at(row).location].type_name; }

QString ModListModel::status_of(int row) const {
    return row_at(row).enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
}

int ModListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ModListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ModListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const int row = index.row();
    if (role == Qt::ForegroundRole) {
        return row_at(row).enabled ? enabled_colour_ : disabled_colour_;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) {
        return {};
    }
    switch (index.column()) {
    case NameColumn:
        return name_of(row);
    case TypeColumn:
        return type_of(row);
    case StatusColumn:
        return status_of(row);
    case PathColumn:
        return display_path(paths_[static_cast<std::size_t>(row)]);
    default:
        return {};
    }
}

QVariant ModListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    static const char* const kHeadings[ColumnCount] = {"Mod Name", "Type", "Status", "Path"};
    return section >= 0 && section < ColumnCount ? QString::fromLatin1(kHeadings[section])
                                                 : QVariant();
}

} // namespace corvane
