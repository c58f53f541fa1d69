#include "mainwindow/ResultListModel.h"

namespace tavrix::mainwindow {
namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

void ResultListModel::SetRows(const profile::ResultRows& rows) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(rows.size());
    for (const auto& row : rows) rows_.push_back({FromUtf8(row.label), FromUtf8(row.value)});
    endResetModel();
}

void ResultListModel::Clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case LabelRole:
            return row.label;
        case ValueRole:
            return row.value;
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (IsBlank(row.label)) return row.value;
            return row.label + QStringLiteral(": ") + row.value;
        default:
            return {};
    }
}

}  // namespace tavrix::mainwindow
