#pragma once
// Paints the result list's items, each an entry of one or more rows: in each row the label in
// black in the first column, the value in brown after the column line, silver grid lines, 16
// pixels a row. The entry with the keyboard's focus has a dotted frame around its rows.

#include <QStyledItemDelegate>
#include <functional>

namespace tavrix::mainwindow {

class ResultRowDelegate final : public QStyledItemDelegate {
  public:
    static constexpr int kRowHeight = 16;

    // `labelColumn` gives the width of the label column in pixels (the header's section).
    ResultRowDelegate(std::function<int()> labelColumn, QObject* parent)
        : QStyledItemDelegate(parent), labelColumn_(std::move(labelColumn)) {}

    // Paints the row on the list's base colour. A row is never highlighted: brown text on the
    // highlight colour cannot be read.
    void PaintRow(QPainter& canvas, const QModelIndex& index, const QRect& rect,
                  const QPalette& palette) const;

    // Paints the entry `index` of a ResultEntryModel, row by row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    std::function<int()> labelColumn_;
};

}  // namespace tavrix::mainwindow
