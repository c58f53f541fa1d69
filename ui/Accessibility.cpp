#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QFocusFrame>
#include <QMenu>

namespace tavrix::ui {
namespace {

constexpr char kHidden[] = "tavrixHiddenFromScreenReaders";

bool IsHidden(const QWidget& widget) {
    return widget.property(kHidden).toBool();
}

// The children a screen reader sees: those Qt shows, without the decorative ones.
QList<QWidget*> ShownChildren(const QWidget& parent) {
    QList<QWidget*> shown;
    for (QObject* object : parent.children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<QFocusFrame*>(child) ||
            qobject_cast<QMenu*>(child) || IsHidden(*child))
            continue;
        shown.append(child);
    }
    return shown;
}

// A window of the program: Qt calls a plain top-level widget a "filler"; it is a frame (or a
// dialog), and its decorative children are left out.
class WindowInterface final : public QAccessibleWidget {
  public:
    WindowInterface(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    int childCount() const override { return static_cast<int>(ShownChildren(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const auto children = ShownChildren(*widget());
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object()) return -1;
        return static_cast<int>(ShownChildren(*widget()).indexOf(child->object()));
    }
};

class AnnouncerInterface final : public QAccessibleWidget {
  public:
    explicit AnnouncerInterface(QWidget* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

QAccessibleInterface* Factory(const QString& key, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Only for the widget's own class: a class of Qt's that derives from these keeps Qt's.
    if (!widget || key != QLatin1String(object->metaObject()->className())) return nullptr;
    if (dynamic_cast<Announcer*>(widget)) return new AnnouncerInterface(widget);
    if (widget->isWindow() && key == QLatin1String("QWidget"))
        return new WindowInterface(widget, QAccessible::Window);
    if (widget->isWindow() && key == QLatin1String("QDialog"))
        return new WindowInterface(widget, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // The factory installed last is asked first.
    QAccessible::installFactory(&Factory);
}

void HideFromScreenReaders(QWidget& widget) {
    widget.setProperty(kHidden, true);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Painting nothing, one pixel in the corner: screen readers skip what is not showing.
    setGeometry(0, 0, 1, 1);
}

void Announcer::Announce(const QString& text) {
    setAccessibleName(text);
    // Screen readers read a notification when it comes into view.
    hide();
    show();
}

}  // namespace tavrix::ui
