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

void ResultListModel::SetEntries(const profile::ResultEntries& entries) {
    beginResetModel();
    const auto rows = profile::RowsOf(entries);
    rows_.clear();
    rows_.reserve(rows.size());
    for (const auto& row : rows)
        rows_.push_back({FromUtf8(row.label), FromUtf8(row.value), row.entry});
    entries_.clear();
    entries_.reserve(entries.size());
    for (const auto& entry : entries) {
        // A value read whole: its paragraphs run on as one text.
        QString value;
        for (const auto& paragraph : entry.paragraphs) {
            if (!value.isEmpty()) value += QLatin1Char(' ');
            value += FromUtf8(paragraph).trimmed();
        }
        const QString label = FromUtf8(entry.label);
        entries_.push_back(
            {entry.field, IsBlank(label) ? value : label + QStringLiteral(": ") + value, -1});
    }
    for (std::size_t r = rows_.size(); r-- > 0;)
        entries_[rows_[r].entry].firstRow = static_cast<int>(r);
    endResetModel();
}

void ResultListModel::Clear() {
    beginResetModel();
    rows_.clear();
    entries_.clear();
    endResetModel();
}

int ResultListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

std::optional<profile::Field> ResultListModel::FieldOf(int row) const {
    if (row < 0 || row >= rowCount()) return std::nullopt;
    return entries_[rows_[static_cast<std::size_t>(row)].entry].field;
}

int ResultListModel::RowOfField(profile::Field field) const {
    for (const auto& entry : entries_)
        if (entry.field == field) return entry.firstRow;
    return -1;
}

int ResultListModel::RowSpanOf(int entry) const {
    const int next = entry + 1 < EntryCount() ? FirstRowOf(entry + 1) : rowCount();
    return next - FirstRowOf(entry);
}

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const Entry& entry = entries_[row.entry];
    switch (role) {
        case LabelRole:
            return row.label;
        case ValueRole:
            return row.value;
        case FieldRole:
            return entry.field ? static_cast<int>(*entry.field) : -1;
        case EntryRole:
            return static_cast<int>(row.entry);
        case EntryTextRole:
            return entry.text;
        case FirstOfEntryRole:
            return entry.firstRow == index.row();
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (IsBlank(row.label)) return row.value;
            return row.label + QStringLiteral(": ") + row.value;
        default:
            return {};
    }
}

}  // namespace tavrix::mainwindow
