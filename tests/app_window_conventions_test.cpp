// Keyboard and mouse conventions the windows keep, where they open, and that nothing is cut off.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <set>
#include <utility>

#include "GuiHelpers.h"
#include "TestNumbers.h"
#include "about/AboutWindow.h"
#include "generator/GeneratorWindow.h"
#include "names/NamesWindow.h"
#include "profile/NumberEntry.h"
#include "profile/ProfileEntries.h"
#include "ui/Prompts.h"

using tavrix::test::CountingDialog;
using tavrix::test::MainWindowUnderTest;
using tavrix::test::WaitUntil;

namespace {

// Alt and a Cyrillic letter, as a Bulgarian keyboard gives them.
void AltLetter(char16_t capital) {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(capital),
                        QString(QChar(capital)).toLower(), Qt::AltModifier);
}

bool IsWhite(QRgb pixel) {
    return pixel == qRgb(255, 255, 255);
}

}  // namespace

TEST(Keys, EnterPressesTheFocusedButton) {
    MainWindowUnderTest w;
    CountingDialog about, generator, names;
    w.form.SetOtherWindows({&about, &generator, &names});
    const std::pair<QPushButton*, CountingDialog*> pairs[] = {
        {w.form.Button1, &about}, {w.form.Button3, &generator}, {w.form.Button4, &names}};
    for (auto [button, dialog] : pairs) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(dialog->shown, 1) << button->text().toStdString();
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(dialog->shown, 2) << button->text().toStdString();
    }
    w.form.Button2->setFocus();
    QTest::keyClick(w.form.Button2, Qt::Key_Return);  // the save command, without a number
    EXPECT_EQ(w.prompts.messages, QStringList{"Напиши валидно ЕГН за да има какво да запиша ..."});

    // "Покажи" too; Enter in a date field still generates nothing.
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedDateSettings settings;
    tavrix::generator::TGenForm gen(prompts, settings, [](const QString&) {});
    gen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gen));
    QTest::keyClick(gen.Edit1, Qt::Key_Return);
    EXPECT_TRUE(gen.Memo1->toPlainText().isEmpty());
    gen.Button1->setFocus();
    QTest::keyClick(gen.Button1, Qt::Key_Return);
    EXPECT_EQ(gen.Memo1->toPlainText().split(QLatin1Char('\n')).size(), 23);
}

// "&Имена" and "&Инфо" share И: every Alt+И opens a window, the next one in the tab order.
TEST(Keys, ASharedAcceleratorOpensTheNextWindowEachTime) {
    MainWindowUnderTest w;
    CountingDialog about, generator, names;
    w.form.SetOtherWindows({&about, &generator, &names});
    ASSERT_TRUE(w.form.MaskEdit1->hasFocus());
    // From the number field the tab order runs "Запиши ...", "Генератор", "Имена", then round
    // to "Инфо".
    const int expected[][2] = {{1, 0}, {1, 1}, {2, 1}, {2, 2}};  // names, about shown so far
    for (const auto& e : expected) {
        AltLetter(u'И');
        EXPECT_TRUE(WaitUntil([&] { return names.shown == e[0] && about.shown == e[1]; }))
            << names.shown << ' ' << about.shown;
        // As the window system does when a window closes: its owner is active again.
        w.form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    }
    EXPECT_EQ(generator.shown, 0);
    // A letter of its own still works as before.
    AltLetter(u'Г');
    EXPECT_TRUE(WaitUntil([&] { return generator.shown == 1; }));
}

// Holding the mouse button on a row does not highlight it.
TEST(ResultList, ARowIsNeverHighlighted) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    QAbstractItemView* list = w.form.ListBox1;
    const QRect row = list->visualRect(list->model()->index(2, 0));
    const QColor highlight = list->palette().color(QPalette::Highlight);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row.center());
    const QImage held = list->viewport()->grab().toImage();
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(IsWhite(held.pixel(held.width() - 3, row.center().y())));
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = 0; x < held.width(); ++x)
            ASSERT_NE(held.pixelColor(x, y), highlight) << x << ',' << y;
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
}

TEST(NamesWindow, TheDropDownShowsSixteenNames) {
    tavrix::names::TNameForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.ComboBox1, Qt::LeftButton);  // drops the list down
    QAbstractItemView* view = form.ComboBox1->view();
    ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); }));
    const int rowHeight = view->sizeHintForRow(0);
    ASSERT_GT(rowHeight, 0);
    EXPECT_EQ(view->viewport()->height() / rowHeight, 16);
    EXPECT_EQ(view->viewport()->height() % rowHeight, 0);
    form.ComboBox1->hidePopup();
}

// The real save dialog: first in the documents folder (or home), then where the last save
// went, with the filter chosen there.
TEST(SaveDialog, KeepsItsFolderAndFilterWithinARun) {
    QTemporaryDir home, elsewhere;
    ASSERT_TRUE(home.isValid() && elsewhere.isValid());
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    EXPECT_EQ(QDir(tavrix::ui::QtPrompts::FirstSaveFolder()), QDir(home.path()));
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString documents = home.filePath(QStringLiteral("Documents"));
    EXPECT_EQ(QDir(tavrix::ui::QtPrompts::FirstSaveFolder()), QDir(documents));

    tavrix::ui::QtPrompts prompts;
    const tavrix::core::FixedClock clock(tavrix::core::Date{2005, 3, 10});
    const tavrix::core::FixedDateSettings settings;
    tavrix::mainwindow::TZodForm form({prompts, clock, settings, [] { return 1024; }});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (char c : std::string("8002154530")) QTest::keyClick(form.MaskEdit1, c);

    // Answers whatever modal window comes up: the file dialog with `answer`, the question
    // whether to open the file with No.
    struct Seen {
        QString folder, filter;
    };
    std::vector<Seen> seen;
    std::function<void(QFileDialog&)> answer;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            seen.push_back({dialog->directory().absolutePath(), dialog->selectedNameFilter()});
            answer(*dialog);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::No)->click();
        }
    });
    driver.start(20);

    answer = [&](QFileDialog& dialog) {
        dialog.selectNameFilter(QStringLiteral("Text files (*.txt)"));
        dialog.selectFile(elsewhere.filePath(QStringLiteral("8002154530")));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    };
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    answer = [](QFileDialog& dialog) {
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    };
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    driver.stop();

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(QDir(seen[0].folder), QDir(documents));
    EXPECT_EQ(seen[0].filter, "Html files (*.html *.htm)");
    EXPECT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("8002154530.txt"))));
    EXPECT_EQ(QDir(seen[1].folder), QDir(elsewhere.path()));
    EXPECT_EQ(seen[1].filter, "Text files (*.txt)");
}

// Every row the list can show, with the scroll bar there: each label stays clear of the column
// line, and each value ends before the list's right edge.
TEST(ResultList, NothingIsClipped) {
    using tavrix::profile::ResultEntries;
    std::set<std::pair<std::string, std::string>> distinct;
    auto add = [&](const ResultEntries& entries) {
        for (const auto& row : tavrix::profile::RowsOf(entries))
            distinct.insert({row.label, row.value});
    };
    add(tavrix::profile::AllSignsEntries());
    const tavrix::core::FixedDateSettings settings;
    auto addBirth = [&](int year, int month, int day) {
        add(tavrix::profile::EnterNumber(tavrix::test::NumberFor(year, month, day), {2005, 3, 10},
                                         settings)
                .entries);
    };
    for (int month = 1; month <= 12; ++month)  // every sign, horoscope and day of the month
        for (int day = 1; day <= 31; ++day) addBirth(1988, month, day);
    for (int year = 1901; year <= 1999; ++year)  // the past-life readings
        for (int month = 1; month <= 12; ++month) addBirth(year, month, 1 + (year + month) % 28);
    // Each distinct row as an entry of its own, short enough to stay one row.
    ResultEntries rows;
    for (const auto& [label, value] : distinct) rows.push_back({std::nullopt, label, value});

    MainWindowUnderTest w;
    w.form.ShowEntries(rows);
    QListView* list = w.form.ListBox1;
    ASSERT_TRUE(WaitUntil([&] { return list->verticalScrollBar()->isVisible(); }));
    const int visible = list->viewport()->width();
    const int column = w.form.Header1->sectionSize(1);
    ASSERT_EQ(column, 105);
    QImage image(visible + 200, 16, QImage::Format_RGB32);
    int widestLabel = 0, widestValue = 0;
    for (int i = 0; i < w.form.Rows().rowCount(); ++i) {
        image.fill(Qt::white);
        {
            QPainter canvas(&image);
            w.form.ListBox1DrawItem(canvas, i, QRect(0, 0, image.width(), 16), false);
        }
        int labelEnd = -1, valueEnd = -1;
        for (int y = 0; y < 15; ++y)  // above the grid line
            for (int x = 1; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (IsWhite(p) || p == qRgb(192, 192, 192)) continue;
                (x < column ? labelEnd : valueEnd) = std::max(x < column ? labelEnd : valueEnd, x);
            }
        EXPECT_LT(labelEnd, column - 1) << w.form.Rows().Label(i).toStdString();
        EXPECT_LT(valueEnd, visible - 1) << w.form.Rows().Value(i).toStdString();
        widestLabel = std::max(widestLabel, labelEnd);
        widestValue = std::max(widestValue, valueEnd);
    }
    // The test looked at real text: the widest rows come close to their limits.
    EXPECT_GT(widestLabel, column - 20);
    EXPECT_GT(widestValue, visible - 60);
}

// The headings of the About text stand in the middle of the text field, for its own font.
TEST(AboutWindow, HeadingsAreCentredForTheFontShown) {
    tavrix::about::TAboutForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QPlainTextEdit* memo = form.Memo1;
    const int middle = memo->viewport()->width() / 2;
    const int blank = memo->fontMetrics().horizontalAdvance(QLatin1Char(' '));
    int headings = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.startsWith(QStringLiteral("          "))) continue;
        ++headings;
        memo->setTextCursor(QTextCursor(block));
        memo->centerCursor();
        const QRect line = memo->cursorRect(QTextCursor(block));
        const QImage shot = memo->viewport()->grab().toImage();
        int left = shot.width(), right = -1;
        for (int y = std::max(0, line.top()); y <= std::min(shot.height() - 1, line.bottom()); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (!IsWhite(shot.pixel(x, y))) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, left) << text.toStdString();
        EXPECT_LE(std::abs((left + right) / 2 - middle), blank / 2 + 2) << text.toStdString();
    }
    EXPECT_EQ(headings, 8);  // the title's three lines and the five section headings
}

// A short box is as wide as its caption needs beside the title bar's buttons, so a window
// manager shows "Tavrix" whole; a long one keeps the width of its text.
TEST(MessageBoxes, AreWideEnoughForTheirCaption) {
    tavrix::ui::QtPrompts prompts;
    struct Case {
        const char* kind;
        std::function<void()> ask;
        bool wide;  // the text alone is wider than the caption needs
    };
    const QString shortText = QStringLiteral("Да.");
    const QString longText = QString(QStringLiteral("Дълъг текст на съобщение. ")).repeated(8);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Independent of the code's sum: the caption itself and three title-bar buttons of 32 px.
    const int captionNeeds =
        QFontMetrics(bold).horizontalAdvance(QStringLiteral("Tavrix")) + 3 * 32;
    for (const Case& c : {
             Case{"Message", [&] { prompts.Message(shortText); }, false},
             Case{"Error", [&] { prompts.Error(shortText); }, false},
             Case{"YesNo", [&] { prompts.YesNo(shortText); }, false},
             Case{"long Message", [&] { prompts.Message(longText); }, true},
         }) {
        int width = 0;
        QString caption;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            width = box->width();
            caption = box->windowTitle();
            box->buttons().front()->click();
        });
        driver.start(20);
        c.ask();
        driver.stop();
        EXPECT_EQ(caption, "Tavrix") << c.kind;
        EXPECT_GE(width, captionNeeds) << c.kind;
        EXPECT_GE(width, tavrix::ui::CaptionFitWidth(caption)) << c.kind;
        if (c.wide) {
            EXPECT_GT(width, tavrix::ui::CaptionFitWidth(caption) + 50) << c.kind;
        }
    }
}
