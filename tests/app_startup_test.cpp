/*
 * Checks the program as it is put together at start-up. PrepareApplication gives Qt's stock dialog
 * buttons Bulgarian texts, and a WindowSet built from a recording prompts object, a fixed clock
 * and fixed date settings parents every secondary window to the main one. It also wires the
 * generator to the main window, so a double-clicked number is analysed there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include "PromptsRecorder.h"
#include "about/AboutWindow.h"
#include "app/WindowSet.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "generator/GeneratorWindow.h"
#include "mainwindow/ResultListModel.h"
#include "names/NamesWindow.h"

TEST(Startup, TheApplicationSpeaksBulgarian) {
    tavrix::app::PrepareApplication(*qApp);
    EXPECT_EQ(QCoreApplication::applicationName(), "Tavrix");
    // A stock message box shows whether Qt's own translations were installed, since its Yes and No
    // texts come from Qt and not from the program.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Tavrix"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Да");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Не");
}

TEST(Startup, TheWindowSetWorksTogether) {
    tavrix::test::PromptsRecorder prompts;
    const tavrix::core::FixedClock clock(tavrix::core::Date{2026, 12, 13});
    const tavrix::core::FixedDateSettings settings;
    tavrix::app::WindowSet windows({prompts, clock, settings, [] { return 1024; }});
    ASSERT_NE(windows.AboutForm, nullptr);
    ASSERT_NE(windows.GenForm, nullptr);
    ASSERT_NE(windows.NameForm, nullptr);
    // The main window owns the others, which open over it.
    EXPECT_EQ(windows.AboutForm->parentWidget(), windows.ZodForm.get());
    EXPECT_EQ(windows.GenForm->parentWidget(), windows.ZodForm.get());
    EXPECT_EQ(windows.NameForm->parentWidget(), windows.ZodForm.get());
    windows.ShowMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.ZodForm.get()));

    // A number double-clicked in the generator is analysed in the main window.
    auto& gen = *windows.GenForm;
    gen.show();
    // Button1 fills Memo1 with generated numbers. The clock and settings are fixed, so the first
    // one is always the same.
    QTest::mouseClick(gen.Button1, Qt::LeftButton);
    // The first line's cursor rectangle sits at its left edge; 20 px to the right lands the
    // double-click on the number's digits.
    const QRect first = gen.Memo1->cursorRect(QTextCursor(gen.Memo1->document()->firstBlock()));
    QTest::mouseDClick(gen.Memo1->viewport(), Qt::LeftButton, {}, first.center() + QPoint(20, 0));
    // The number 9001010946 reaches the main window's field, and row 0 shows its birth date, 1
    // January 1990.
    EXPECT_EQ(windows.ZodForm->MaskEdit1->displayText(), "9001010946");
    const auto& rows = windows.ZodForm->Rows();
    ASSERT_GT(rows.rowCount(), 30);
    EXPECT_EQ(rows.Label(0), "Рожденна дата");
    EXPECT_EQ(rows.Value(0), "1, Януари, 1990 г.");
    // Handing a number over leaves the generator open.
    EXPECT_TRUE(gen.isVisible());
    // The whole path ran without any message or question being raised.
    EXPECT_TRUE(prompts.messages.isEmpty());
}
