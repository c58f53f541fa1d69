/*
 * Drives TGenForm, the generator window, through QTest. A Window fixture builds it with a
 * PromptsRecorder for messages and errors, fixed date settings and a callback that records each
 * handed-over number, and then waits until the form is shown. The tests cover the start state,
 * generating, refusals, stepping keys and their bounds, Escape hiding the form without losing
 * state, handing a number over, keyboard navigation and copying in the list, and digit-only date
 * fields.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>

#include "PromptsRecorder.h"
#include "core/DateSettings.h"
#include "generator/GeneratorWindow.h"

using tavrix::generator::TGenForm;

namespace {

struct Window {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedDateSettings settings;
    QStringList put;
    // The members are declared before form, so prompts, settings and put exist when form is built
    // with references to them and a lambda capturing this.
    TGenForm form{prompts, settings, [this](const QString& n) { put.append(n); }};
    Window() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QStringList Lines() const {
        const QString text = form.Memo1->toPlainText();
        // An empty memo gives an empty list rather than the one empty string that split would
        // return.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
};

}  // namespace

TEST(GeneratorWindow, StartsAndGenerates) {
    Window w;
    EXPECT_EQ(w.form.windowTitle(), " Генератор на ЕГН");
    EXPECT_EQ(w.form.size(), QSize(169, 263));
    EXPECT_EQ(w.form.Edit1->text(), "1");
    EXPECT_EQ(w.form.Edit2->text(), "1");
    EXPECT_EQ(w.form.Edit3->text(), "1990");
    EXPECT_EQ(w.form.ComboBox1->currentText(), "Варна");
    EXPECT_EQ(w.form.ComboBox1->count(), 28);
    EXPECT_TRUE(w.form.RadioButton1->isChecked());
    EXPECT_TRUE(w.Lines().isEmpty());
    // The mouse is moved over the memo before reading the tooltip, which carries the current count
    // of numbers.
    QTest::mouseMove(w.form.Memo1->viewport(), QPoint(20, 20));
    EXPECT_TRUE(w.form.Memo1->toolTip().startsWith("Това са всички (0) възможни"));

    QTest::mouseClick(w.form.Button1, Qt::LeftButton);
    const QStringList lines = w.Lines();
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines.front(), "9001010946");
    EXPECT_EQ(lines.back(), "9001011388");
    EXPECT_EQ(w.form.Edit1->text(), "01");
    EXPECT_EQ(w.form.Edit2->text(), "01");
    QTest::mouseMove(w.form.Memo1->viewport(), QPoint(30, 30));
    EXPECT_EQ(w.form.Memo1->toolTip(),
              "Това са всички (23) възможни комбинации на ЕГН-та.\n"
              "Кликни два пъти за да копираш ЕГН-то във програмата.");
    EXPECT_TRUE(w.prompts.messages.isEmpty());

    // A refusal keeps the list and the fields.
    w.form.Edit1->setText(QStringLiteral("31"));
    w.form.Edit2->setText(QStringLiteral("4"));
    QTest::mouseClick(w.form.Button1, Qt::LeftButton);
    EXPECT_EQ(w.prompts.messages, QStringList{"Няма такава дата!"});
    EXPECT_EQ(w.Lines(), lines);
    EXPECT_EQ(w.form.Edit2->text(), "4");
}

TEST(GeneratorWindow, SteppingKeys) {
    struct Case {
        const char* field;
        const char* start;
        Qt::Key key;
        const char* result;
    } cases[] = {
        {"Edit1", "31", Qt::Key_Up, "31"},
        {"Edit1", "1", Qt::Key_Down, "1"},
        {"Edit1", "5", Qt::Key_PageDown, "1"},
        {"Edit1", "4", Qt::Key_PageDown, "4"},
        {"Edit1", "27", Qt::Key_PageUp, "31"},
        {"Edit1", "28", Qt::Key_PageUp, "28"},
        {"Edit1", "40", Qt::Key_Up, "40"},
        {"Edit1", "40", Qt::Key_Down, "39"},
        {"Edit1", "01", Qt::Key_Up, "2"},
        {"Edit2", "12", Qt::Key_Up, "12"},
        {"Edit2", "8", Qt::Key_PageUp, "8"},
        {"Edit2", "7", Qt::Key_PageUp, "11"},
        {"Edit3", "2099", Qt::Key_Up, "2099"},
        {"Edit3", "1901", Qt::Key_Down, "1901"},
        {"Edit3", "1911", Qt::Key_PageDown, "1901"},
        {"Edit3", "1910", Qt::Key_PageDown, "1910"},
        {"Edit3", "2089", Qt::Key_PageUp, "2099"},
        {"Edit3", "2090", Qt::Key_PageUp, "2090"},
        {"Edit1", "5", Qt::Key_Left, "5"},
    };
    Window w;
    for (const auto& c : cases) {
        auto* field = w.form.findChild<QLineEdit*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        field->setText(QString::fromLatin1(c.start));
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->text(), c.result) << c.field << ' ' << c.start;
    }
    // Text that is not a number is reported through the prompts' errors, and the field is left
    // unchanged.
    w.form.Edit1->setText(QStringLiteral("abc"));
    QTest::keyClick(w.form.Edit1, Qt::Key_Up);
    EXPECT_EQ(w.prompts.errors, QStringList{"'abc' is not a valid integer value"});
    EXPECT_EQ(w.form.Edit1->text(), "abc");
}

TEST(GeneratorWindow, EscapeClosesAndTheStateStays) {
    for (const char* name :
         {"Edit1", "ComboBox1", "Button1", "RadioButton1", "RadioButton2", "Memo1"}) {
        // A fresh window is used for each widget, so Escape is tried from each one with the same
        // state: 23 numbers and combo index 20.
        Window w;
        QTest::mouseClick(w.form.Button1, Qt::LeftButton);
        w.form.ComboBox1->setCurrentIndex(20);
        QWidget* target = w.form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(w.form.isVisible()) << name;
        w.form.show();
        EXPECT_EQ(w.form.ComboBox1->currentIndex(), 20);
        EXPECT_EQ(w.Lines().size(), 23);
    }
}

TEST(GeneratorWindow, DoubleClickHandsTheNumberOver) {
    Window w;
    QTest::mouseClick(w.form.Button1, Qt::LeftButton);
    const QRect first =
        w.form.Memo1->cursorRect(QTextCursor(w.form.Memo1->document()->firstBlock()));
    // Clicking 20 pixels right of the first line's start lands on the first number.
    QTest::mouseDClick(w.form.Memo1->viewport(), Qt::LeftButton, {},
                       first.center() + QPoint(20, 0));
    EXPECT_EQ(w.put, QStringList{"9001010946"});
    EXPECT_TRUE(w.form.isVisible());
}

// The numbers from the keyboard: coming in, the first is the current one, selected whole; the
// arrows, Page Up/Down, Home and End move it; Enter hands it over as a double click does, and
// Ctrl+C copies it.
TEST(GeneratorWindow, TheNumbersFromTheKeyboard) {
    Window w;
    QTest::mouseClick(w.form.Button1, Qt::LeftButton);
    const QStringList lines = w.Lines();
    ASSERT_EQ(lines.size(), 23);
    QPlainTextEdit* memo = w.form.Memo1;
    // The current number is the selected text, because navigation selects a whole line.
    auto current = [&] { return memo->textCursor().selectedText(); };
    // Tab focus is what selects the first number on entry.
    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(current(), lines[0]);

    // Up and Down stop at the ends. A line of -1 means that move is not checked here, since Page
    // Down is checked separately below.
    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_Down, 1},  {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, 22},
        {Qt::Key_Down, 22}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}, {Qt::Key_PageDown, -1},
    };
    for (const auto& [key, line] : moves) {
        QTest::keyClick(memo, key);
        if (line >= 0) {
            EXPECT_EQ(current(), lines[line]) << key;
        }
    }
    // A page is more than one number and less than all.
    const int paged = static_cast<int>(lines.indexOf(current()));
    EXPECT_GT(paged, 1);
    EXPECT_LT(paged, 22);
    QTest::keyClick(memo, Qt::Key_PageUp);
    EXPECT_EQ(current(), lines[0]);

    QTest::keyClick(memo, Qt::Key_Down);
    // The clipboard is set to "-" first, so a Ctrl+C that copies nothing would show up as a
    // failure.
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines[1]);
    // Return hands over lines[1]. After moving down, keypad Enter hands over lines[2].
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Down);
    QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w.put, (QStringList{lines[1], lines[2]}));
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_EQ(memo->toPlainText(), lines.join(QLatin1Char('\n')));  // the keys changed nothing
}

// Ден, Месец and Година take digits only: a letter, with Alt or without, Latin or Cyrillic,
// and a paste with anything but digits leave the field as it was.
TEST(GeneratorWindow, TheDateFieldsTakeDigitsOnly) {
    Window w;
    struct Key {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
    };
    const Key refused[] = {
        {Qt::Key_A, "a", Qt::AltModifier},       {Qt::Key_A, "a", Qt::NoModifier},
        {Qt::Key_unknown, "г", Qt::AltModifier}, {Qt::Key_unknown, "г", Qt::NoModifier},
        {Qt::Key_Minus, "-", Qt::NoModifier},    {Qt::Key_Space, " ", Qt::NoModifier},
    };
    for (QLineEdit* field : {w.form.Edit1, w.form.Edit2, w.form.Edit3}) {
        field->setFocus();
        field->setText(QStringLiteral("1"));
        // The cursor goes to the end so the digit typed below is appended.
        field->end(false);
        for (const auto& k : refused) {
            QTest::sendKeyEvent(QTest::Click, field, k.key, QString::fromUtf8(k.text), k.modifiers);
            EXPECT_EQ(field->text(), "1") << field->objectName().toStdString() << ' ' << k.text;
        }
        QTest::keyClick(field, Qt::Key_2);
        EXPECT_EQ(field->text(), "12");
        // A paste containing a non-digit is refused whole, while a paste of digits only is
        // inserted.
        QGuiApplication::clipboard()->setText(QStringLiteral("3x"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), "12");
        QGuiApplication::clipboard()->setText(QStringLiteral("3"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(field->text(), "123");
    }
}
