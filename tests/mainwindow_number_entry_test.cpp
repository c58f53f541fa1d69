// Typing, clicking, tabbing and pasting into the number field as a user does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "GuiHelpers.h"
#include "app/WindowSet.h"
#include "generator/GeneratorWindow.h"

using tavrix::test::MainWindowUnderTest;

namespace {

const QString kBorn1980 = QStringLiteral("Рожденна дата|15, Февруари, 1980 г.");
const QString kBorn1975 = QStringLiteral("Рожденна дата|1, Януари, 1975 г.");

}  // namespace

// After the all-signs listing empties the field, the next number can be typed at once, and the
// code typed again shows the listing again.
TEST(NumberEntry, TheFieldTakesTypingAfterTheListing) {
    MainWindowUnderTest w;
    w.Type("5184739260");
    ASSERT_EQ(w.prompts.messages, QStringList{"Бонус - всички зодии!\n"});
    w.Type("7501010004");
    EXPECT_EQ(w.form.MaskEdit1->displayText(), "7501010004");
    EXPECT_EQ(w.FirstRow(), kBorn1975);

    w.form.MaskEdit1->selectAll();
    w.Type("5184739260");
    w.Type("5184739260");
    EXPECT_EQ(w.prompts.messages.size(), 3);
    EXPECT_EQ(w.FirstRow(), "Зодия|[ОВЕН]");
}

// A double-click on the generator's empty list empties the number field; typing goes on there.
TEST(NumberEntry, TheFieldTakesTypingAfterTheGeneratorEmptiedIt) {
    tavrix::test::PromptsRecorder prompts;
    const tavrix::core::FixedClock clock(tavrix::core::Date{2005, 3, 10});
    const tavrix::core::FixedDateSettings settings;
    tavrix::app::WindowSet windows({prompts, clock, settings, [] { return 1024; }});
    windows.ShowMainWindow();
    auto& form = *windows.ZodForm;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (char c : std::string("8002154530")) QTest::keyClick(form.MaskEdit1, c);
    ASSERT_EQ(form.Rows().Value(0), "15, Февруари, 1980 г.");

    auto& gen = *windows.GenForm;
    gen.show();
    ASSERT_TRUE(gen.Memo1->toPlainText().isEmpty());
    QTest::mouseDClick(gen.Memo1->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    gen.hide();
    EXPECT_TRUE(form.MaskEdit1->displayText().trimmed().isEmpty());

    for (char c : std::string("7501010004")) QTest::keyClick(form.MaskEdit1, c);
    EXPECT_EQ(form.MaskEdit1->displayText(), "7501010004");
    EXPECT_EQ(form.Rows().Value(0), "1, Януари, 1975 г.");
}

// A click anywhere right of the last digit puts the cursor just after it.
TEST(NumberEntry, AClickRightOfTheDigitsContinuesAfterThem) {
    struct Case {
        const char* before;  // typed before the click
        int x;               // where the click lands, from the field's left edge
    } cases[] = {{"", 6}, {"", 60}, {"", 85}, {"75010", 80}, {"75010", 60}};
    for (const auto& c : cases) {
        MainWindowUnderTest w;
        w.Type(c.before);
        const QPoint at(c.x, w.form.MaskEdit1->height() / 2);
        QTest::mouseClick(w.form.MaskEdit1, Qt::LeftButton, {}, at);
        EXPECT_EQ(w.form.MaskEdit1->cursorPosition(), static_cast<int>(strlen(c.before)))
            << c.before << " x " << c.x;
        w.Type(std::string("7501010004").substr(strlen(c.before)));
        EXPECT_EQ(w.form.MaskEdit1->displayText(), "7501010004") << c.before << " x " << c.x;
        EXPECT_EQ(w.FirstRow(), kBorn1975) << c.before << " x " << c.x;
        EXPECT_TRUE(w.prompts.messages.isEmpty());
    }
}

// Coming into a filled field by Tab or Shift+Tab selects the number, so typing replaces it.
TEST(NumberEntry, TabIntoAFilledFieldSelectsTheNumber) {
    for (const bool backwards : {false, true}) {
        MainWindowUnderTest w;
        w.Type("8002154530");
        ASSERT_EQ(w.FirstRow(), kBorn1980);
        // The field stands between "Инфо" and "Запиши ..." in the tab order.
        QWidget* from = backwards ? static_cast<QWidget*>(w.form.Button2) : w.form.Button1;
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(w.form.MaskEdit1->hasFocus());
        EXPECT_EQ(w.form.MaskEdit1->selectedText(), "8002154530");

        w.Type("7");
        EXPECT_TRUE(w.prompts.messages.isEmpty());  // no wrong number on the first digit
        w.Type("501010004");
        EXPECT_EQ(w.FirstRow(), kBorn1975);
        EXPECT_TRUE(w.prompts.messages.isEmpty());
    }
}

// A paste (or a drop) keeps the digits only; ten of them are analysed as a typed number.
TEST(NumberEntry, APasteKeepsTheDigits) {
    struct Case {
        const char* clipboard;
        const char* field;
        bool analysed;
    } cases[] = {
        {" 8002154530", "8002154530", true}, {"ЕГН 8002154530", "8002154530", true},
        {"800215 4530", "8002154530", true}, {"8002154530\n", "8002154530", true},
        {"800-215", "800215    ", false},    {"без цифри", "          ", false},
    };
    enum class Way { CtrlV, ShiftInsert, Menu, Drop };
    for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Menu, Way::Drop})
        for (const auto& c : cases) {
            MainWindowUnderTest w;
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
            QLineEdit* field = w.form.MaskEdit1;
            if (way == Way::CtrlV) QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            if (way == Way::ShiftInsert) QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            if (way == Way::Menu) {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10),
                                        field->mapToGlobal(QPoint(20, 10)));
                QApplication::sendEvent(field, &event);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_NE(menu, nullptr);
                auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
                ASSERT_NE(paste, nullptr);
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
            }
            if (way == Way::Drop) {
                QMimeData dragged;
                dragged.setText(QString::fromUtf8(c.clipboard));
                QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction | Qt::MoveAction, &dragged,
                                      Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &enter);
                QDropEvent drop(QPointF(20, 10), Qt::CopyAction | Qt::MoveAction, &dragged,
                                Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(field, &drop);
                EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // the source keeps its text
            }
            EXPECT_EQ(field->displayText(), c.field) << c.clipboard;
            EXPECT_EQ(w.FirstRow() == kBorn1980, c.analysed) << c.clipboard;
            EXPECT_TRUE(w.prompts.messages.isEmpty()) << c.clipboard;
        }

    // Fewer digits go in where the cursor is, as if typed, and typing completes them.
    MainWindowUnderTest w;
    QGuiApplication::clipboard()->setText(QStringLiteral("80-02"));
    QTest::keyClick(w.form.MaskEdit1, Qt::Key_V, Qt::ControlModifier);
    w.Type("15");
    QGuiApplication::clipboard()->setText(QStringLiteral("45 30"));
    QTest::keyClick(w.form.MaskEdit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.FirstRow(), kBorn1980);
}

// A letter typed over a selected number is refused without erasing the number.
TEST(NumberEntry, ALetterDoesNotEraseASelection) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    const int rows = w.form.Rows().rowCount();
    for (const auto key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Minus}) {
        QTest::keyClick(w.form.MaskEdit1, Qt::Key_A, Qt::ControlModifier);  // select all
        ASSERT_EQ(w.form.MaskEdit1->selectedText(), "8002154530");
        QTest::keyClick(w.form.MaskEdit1, key);
        EXPECT_EQ(w.form.MaskEdit1->displayText(), "8002154530") << key;
        EXPECT_EQ(w.form.Rows().rowCount(), rows);
    }
    // A Cyrillic letter as a keyboard gives it.
    QTest::keyClick(w.form.MaskEdit1, Qt::Key_A, Qt::ControlModifier);
    QKeyEvent letter(QEvent::KeyPress, 0x0410, Qt::NoModifier, QStringLiteral("а"));
    QApplication::sendEvent(w.form.MaskEdit1, &letter);
    EXPECT_EQ(w.form.MaskEdit1->displayText(), "8002154530");
    // A digit still replaces the selection.
    w.Type("7");
    EXPECT_EQ(w.form.MaskEdit1->displayText(), "7         ");
}
