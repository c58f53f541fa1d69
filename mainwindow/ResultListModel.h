#pragma once
// The result list's rows as a model: each a label and a piece of its entry's value, wrapped at
// 67 characters. Every row knows its entry, whose field and whole value the model also gives.
// The list shows them entry by entry, through a ResultEntryModel.

#include <QAbstractListModel>
#include <QString>
#include <optional>
#include <vector>

#include "profile/ResultRows.h"

namespace tavrix::mainwindow {

class ResultListModel final : public QAbstractListModel {
  public:
    enum Role {
        LabelRole = Qt::UserRole + 1,  // the row's label: empty on a continuation row
        ValueRole,                     // the row's piece of the value
        FieldRole,                     // the entry's profile::Field as an int, -1 for none
        EntryRole,                     // the index of the row's entry
        EntryTextRole,                 // the entry's "label: whole value"
        FirstOfEntryRole,              // true on the first row of its entry
    };

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row with those of these entries.
    void SetEntries(const profile::ResultEntries& entries);
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QString& Label(int row) const { return rows_[static_cast<std::size_t>(row)].label; }
    const QString& Value(int row) const { return rows_[static_cast<std::size_t>(row)].value; }
    // The field of the row's entry, if it has one.
    std::optional<profile::Field> FieldOf(int row) const;
    // The first row of the entry of that field, or -1.
    int RowOfField(profile::Field field) const;

    // The entries, in the order of their rows.
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    // The entry's "label: whole value" (or its value alone under a blank label); empty for a
    // blank entry. Joined from the rows on each call: only screen readers ask for it.
    QString EntryText(int entry) const;
    int FirstRowOf(int entry) const { return EntryAt(entry).firstRow; }
    // How many rows the entry takes.
    int RowSpanOf(int entry) const;

  private:
    struct Row {
        QString label;
        QString value;
        std::size_t entry;
    };
    struct Entry {
        std::optional<profile::Field> field;
        int firstRow;
    };
    const Entry& EntryAt(int entry) const { return entries_[static_cast<std::size_t>(entry)]; }

    std::vector<Row> rows_;
    std::vector<Entry> entries_;
};

}  // namespace tavrix::mainwindow
