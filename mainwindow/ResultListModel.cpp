#include "mainwindow/ResultListModel.h"

namespace tavrix::mainwindow {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

}  // namespace

void ResultListModel::SetEntries(const profile::ResultEntries& entries) {
    beginResetModel();
    rows_.clear();
    rows_.reserve(entries.size() * 3);
    profile::ForEachRow(entries,
                        [this](std::string_view label, std::string_view value, std::size_t e) {
                            rows_.push_back({FromUtf8(label), FromUtf8(value), e});
                        });
    entries_.clear();
    entries_.reserve(entries.size());
    for (const auto& entry : entries) entries_.push_back({entry.field, -1});
    for (std::size_t r = rows_.size(); r-- > 0;)
        entries_[rows_[r].entry].firstRow = static_cast<int>(r);
    endResetModel();
}

QString ResultListModel::EntryText(int entryIndex) const {
    const auto entry = static_cast<std::size_t>(entryIndex);
    // The rows' pieces joined back: a continuation row (no label) runs on, a further paragraph
    // (a blank label) after a space. Built on demand: only a screen reader asks for it.
    const int first = entries_[entry].firstRow;
    QString value;
    for (int r = first; r < rowCount() && rows_[static_cast<std::size_t>(r)].entry == entry; ++r) {
        const Row& row = rows_[static_cast<std::size_t>(r)];
        if (r != first && !row.label.isEmpty()) value = value.trimmed() + QLatin1Char(' ');
        value += row.value;
    }
    value = value.trimmed();
    const QString& label = rows_[static_cast<std::size_t>(first)].label;
    return IsBlank(label) ? value : label + QStringLiteral(": ") + value;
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
            return EntryText(static_cast<int>(row.entry));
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
