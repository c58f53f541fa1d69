#include "mainwindow/ResultEntryModel.h"

#include "mainwindow/ResultListModel.h"

namespace tavrix::mainwindow {

ResultEntryModel::ResultEntryModel(const ResultListModel& rows, QObject* parent)
    : QAbstractListModel(parent), rows_(rows) {
    // The rows are only ever replaced as a whole.
    connect(&rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&rows, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
}

int ResultEntryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.EntryCount();
}

QVariant ResultEntryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return rows_.EntryText(index.row());
        case FirstRowRole:
            return rows_.FirstRowOf(index.row());
        case RowSpanRole:
            return rows_.RowSpanOf(index.row());
        default:
            return {};
    }
}

Qt::ItemFlags ResultEntryModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount() || rows_.EntryText(index.row()).isEmpty())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tavrix::mainwindow
