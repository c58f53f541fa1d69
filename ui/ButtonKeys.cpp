#include "ui/ButtonKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcutEvent>

namespace tavrix::ui {
namespace {

class EnterPresses final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            modifiers != Qt::NoModifier)
            return false;
        static_cast<QAbstractButton*>(watched)->click();
        return true;
    }
};

class SharedAccelerator final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        const auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        QWidget* from = window->focusWidget() ? window->focusWidget() : window;
        for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button && button->window() == window && button->isVisible() &&
                button->isEnabled() && QKeySequence::mnemonic(button->text()) == shortcut->key()) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->animateClick();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void PressOnEnter(QAbstractButton& button) {
    button.installEventFilter(new EnterPresses(&button));
}

void ShareAccelerators(std::initializer_list<QAbstractButton*> buttons) {
    for (QAbstractButton* button : buttons)
        button->installEventFilter(new SharedAccelerator(button));
}

}  // namespace tavrix::ui
