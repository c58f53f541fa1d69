#include "mainwindow/NumberField.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace tavrix::mainwindow {
namespace {

constexpr int kPositions = 10;

bool IsAsciiDigits(const QString& text) {
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The decimal digits of `text`, as ASCII digits, in order.
QString DigitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c.isDigit()) digits.append(QChar(u'0' + c.digitValue()));
    return digits;
}

}  // namespace

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("0000000000; "));
    // However the field is emptied or filled (typing, setText, a paste), the cursor never waits
    // among the blanks behind the last digit, where typing would be lost or shifted.
    connect(this, &QLineEdit::textChanged, this, [this] { KeepCursorInReach(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { KeepCursorInReach(); });
}

int NumberField::EndOfDigits() const {
    const QString shown = displayText();
    for (auto i = shown.size(); i > 0; --i)
        if (shown[i - 1].isDigit()) return static_cast<int>(i);
    return 0;
}

void NumberField::KeepCursorInReach() {
    if (hasSelectedText()) return;
    const int end = EndOfDigits();
    if (cursorPosition() > end) setCursorPosition(end);
}

void NumberField::PasteDigits(const QString& text) {
    const QString digits = DigitsOf(text);
    if (digits.isEmpty()) return;
    if (digits.size() >= kPositions) selectAll();
    insert(digits);  // one change: a whole number is analysed once
}

void NumberField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming in by keyboard, the number is selected, so typing replaces it instead of
    // overwriting its first digit.
    const auto reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason) &&
        EndOfDigits() > 0)
        selectAll();
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteDigits(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    // Any other printable character but a digit is refused before it can clear a selection.
    const QString text = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!command && !text.isEmpty() && text.at(0).isPrint() && !IsAsciiDigits(text)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X11 selection: digits only, as any paste.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        PasteDigits(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NumberField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the one action wired to QLineEdit::paste (by name in Qt 6.4, perhaps
    // by pointer later): rewired, it pastes digits.
    for (QAction* action : menu->actions())
        if (disconnect(action, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this,
                    [this] { PasteDigits(QGuiApplication::clipboard()->text()); });
        }
    menu->popup(event->globalPos());
}

void NumberField::dropEvent(QDropEvent* event) {
    if (!event->mimeData()->hasText()) return QLineEdit::dropEvent(event);
    PasteDigits(event->mimeData()->text());
    // A copy: the text dragged in from elsewhere stays where it came from.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace tavrix::mainwindow
