#include "ui/Placement.h"

#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace tavrix::ui {
namespace {

class Centring final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* dialog = static_cast<QDialog*>(watched);
        const QWidget* parent = dialog->parentWidget();
        if (!parent || !dialog->isWindow()) return false;
        parent = parent->window();
        // Client area on client area: both windows carry the same frame, so the frames are
        // centred too, and the first showing, before the frame is known, lands in the same place.
        const QRect owner(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, dialog->size(), owner);
        if (const QScreen* screen = parent->screen()) {
            const QRect area = screen->availableGeometry();
            placed.moveRight(std::min(placed.right(), area.right()));
            placed.moveBottom(std::min(placed.bottom(), area.bottom()));
            placed.moveLeft(std::max(placed.left(), area.left()));
            placed.moveTop(std::max(placed.top(), area.top()));
        }
        dialog->setGeometry(placed);
        return false;
    }
};

}  // namespace

void CentreOnParentAtEveryShowing(QDialog& dialog) {
    dialog.installEventFilter(new Centring(&dialog));
}

}  // namespace tavrix::ui
