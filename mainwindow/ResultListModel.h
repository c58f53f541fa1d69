#pragma once
// The rows of the result list as a model: a label and a value each. The display text is what a
// screen reader announces: "label: value", or the value alone on a row that continues the one
// above.

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "profile/ResultRows.h"

namespace tavrix::mainwindow {

class ResultListModel final : public QAbstractListModel {
  public:
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole };

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row.
    void SetRows(const profile::ResultRows& rows);
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    const QString& Label(int row) const { return rows_[static_cast<std::size_t>(row)].label; }
    const QString& Value(int row) const { return rows_[static_cast<std::size_t>(row)].value; }

  private:
    struct Row {
        QString label;
        QString value;
    };
    std::vector<Row> rows_;
};

}  // namespace tavrix::mainwindow
