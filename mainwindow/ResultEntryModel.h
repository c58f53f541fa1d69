#pragma once
// The result list's items: one item per profile entry, as tall as the rows it is wrapped into.
// The keyboard moves from entry to entry, and a screen reader reads each entry once and whole,
// "label: whole value", never a fragment of a wrapped value.

#include <QAbstractListModel>

namespace tavrix::mainwindow {

class ResultListModel;

class ResultEntryModel final : public QAbstractListModel {
  public:
    enum Role {
        FirstRowRole = Qt::UserRole + 100,  // the entry's first row in the rows' model
        RowSpanRole,                        // how many rows the entry takes
    };

    // Follows `rows`, which must outlive it.
    ResultEntryModel(const ResultListModel& rows, QObject* parent);

    const ResultListModel& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // A blank entry (spacing the all-signs listing) can be neither reached nor read.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    const ResultListModel& rows_;
};

}  // namespace tavrix::mainwindow
