#include "mainwindow/ResultRowDelegate.h"

#include <QPainter>
#include <algorithm>

#include "mainwindow/Colours.h"
#include "mainwindow/ResultEntryModel.h"
#include "mainwindow/ResultListModel.h"
#include "ui/Fonts.h"

namespace tavrix::mainwindow {

void ResultRowDelegate::PaintRow(QPainter& canvas, const QModelIndex& index, const QRect& rect,
                                 const QPalette& palette) const {
    const QString label = index.data(ResultListModel::LabelRole).toString();
    const QString value = index.data(ResultListModel::ValueRole).toString();
    const QColor fill = palette.color(QPalette::Base);
    canvas.fillRect(rect, fill);

    // Edges as the old canvas counts them: Right and Bottom lie just outside the rectangle.
    const int left = rect.left(), top = rect.top();
    const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
    const int w = labelColumn_();
    canvas.setPen(QPen(kSilver, 1));
    canvas.drawLine(left, bottom - 1, right - 1, bottom - 1);
    canvas.drawLine(left, top, left, bottom - 1);
    canvas.drawLine(left + w, top, left + w, bottom - 1);

    // Texts on an opaque ground of the fill colour, not clipped to their columns.
    canvas.setFont(ui::ColumnFont(11));
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(fill);
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    canvas.setPen(Qt::black);
    if (!label.isEmpty()) canvas.drawText(QRect(left + 2, top + 1, 4000, kRowHeight), flags, label);
    canvas.setPen(kBrown);
    if (!value.isEmpty())
        canvas.drawText(QRect(left + w + 2, top + 1, 4000, kRowHeight), flags, value);
}

void ResultRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const auto* entries = dynamic_cast<const ResultEntryModel*>(index.model());
    if (!entries) return;
    painter->save();
    const int first = index.data(ResultEntryModel::FirstRowRole).toInt();
    const int span = index.data(ResultEntryModel::RowSpanRole).toInt();
    for (int i = 0; i < span; ++i) {
        const QRect row(option.rect.left(), option.rect.top() + i * kRowHeight, option.rect.width(),
                        kRowHeight);
        PaintRow(*painter, entries->Rows().index(first + i), row, option.palette);
    }
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        // Inside the grid lines: one pixel in from the left edge, above the bottom line.
        const int left = option.rect.left() + 1, right = option.rect.right() - 1;
        const int top = option.rect.top(), bottom = option.rect.top() + span * kRowHeight - 2;
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawLine(left, top, right, top);
        painter->drawLine(left, bottom, right, bottom);
        painter->drawLine(left, top, left, bottom);
        painter->drawLine(right, top, right, bottom);
    }
    painter->restore();
}

QSize ResultRowDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return {option.rect.width(),
            kRowHeight * std::max(1, index.data(ResultEntryModel::RowSpanRole).toInt())};
}

}  // namespace tavrix::mainwindow
