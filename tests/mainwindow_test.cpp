/*
 * Drives the main window TZodForm with real key and mouse clicks through a Window fixture that
 * gives it a recording prompts object, a clock fixed at 10 March 2005, fixed date settings and a
 * screen-width callback. The tests read back what the row model holds after a number is typed,
 * which prompts were recorded for refusals and saves, and how the result list and the icon column
 * are painted, by grabbing their viewports as images. Each test builds its own Window, so state
 * lives only in that form and its PromptsRecorder, and prompts.Clear() is called wherever earlier
 * prompts would otherwise be counted.
 */
#include "mainwindow/MainWindow.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "PromptsRecorder.h"
#include "TestNumbers.h"
#include "astro/SignTable.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/ResultListModel.h"

using tavrix::mainwindow::TZodForm;
using tavrix::test::NumberFor;

namespace {

// Flattens the form's row model into "label|value" strings, reading Label and Value for each index
// from 0 to rowCount, so a whole list can be compared as one QStringList.
QStringList RowsOf(const TZodForm& form) {
    QStringList rows;
    const auto& model = form.Rows();
    for (int i = 0; i < model.rowCount(); ++i)
        rows.append(model.Label(i) + QLatin1Char('|') + model.Value(i));
    return rows;
}

// The members are declared before form because C++ builds them in declaration order and the form
// is given prompts, clock and dateSettings at construction; the width lambda captures this and
// reads screenWidth each time it is called.
struct Window {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedClock clock{tavrix::core::Date{2005, 3, 10}};
    tavrix::core::FixedDateSettings dateSettings;
    int screenWidth = 1024;
    TZodForm form{{prompts, clock, dateSettings, [this] { return screenWidth; }}};

    // The form is shown and exposed before any test types or grabs, so key clicks reach a visible
    // widget and viewport grabs hold painted pixels; EXPECT rather than ASSERT because a
    // constructor cannot return early.
    Window() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Each character is a separate key click, so the form reacts keystroke by keystroke as it
    // would for a user.
    void Type(const std::string& digits) {
        for (char c : digits) QTest::keyClick(form.MaskEdit1, c);
    }
    // The rows of the list as "label|value".
    QStringList Rows() const { return RowsOf(form); }
    // The icon column as the user sees it.
    QImage Icons() { return form.ListBox2->viewport()->grab().toImage(); }
    // Grab of the result list's viewport, used for the grid and ink checks.
    QImage List() { return form.ListBox1->viewport()->grab().toImage(); }
};

// True when every pixel equals the top-left one, that is, nothing was drawn over the background; a
// null image is recorded as a failure.
bool IsBlank(const QImage& image) {
    EXPECT_FALSE(image.isNull());
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return false;
    return true;
}

// The leftmost column within [from, to) of the row band that holds a pixel of the colour
// family: black text (grey levels) or the brown of values (red over green over blue).
int FirstInkColumn(const QImage& image, QRect band, bool brown) {
    // Scans column by column from the left and, within each column, from top to bottom, so the
    // first hit is the leftmost inked x; both edges of the band are included. Brown needs red
    // above green and green above blue, each by more than 8: (119, 95, 65) passes. Black needs
    // three equal channels below 128, so the silver grid (192, 192, 192) is never taken for text.
    for (int x = band.left(); x <= band.right(); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const QColor c = image.pixelColor(x, y);
            const bool ink = brown
                                 ? (c.red() > c.green() + 8 && c.green() > c.blue() + 8)
                                 : (c.red() < 128 && c.red() == c.green() && c.green() == c.blue());
            if (ink) return x;
        }
    return -1;
}

}  // namespace

// Nine digits leave the model empty and nothing shown; the tenth digit alone composes the list.
TEST(MainWindow, ComposesOnlyOnTheTenthDigit) {
    Window w;
    w.Type("800215453");
    EXPECT_EQ(w.form.Rows().rowCount(), 0);
    EXPECT_FALSE(w.form.Shown());
    w.Type("0");
    EXPECT_TRUE(w.form.Shown());
    EXPECT_EQ(w.Rows().front(), "Рожденна дата|15, Февруари, 1980 г.");
    // Every row, as the hand-checked golden file of tavrix-cli profile holds them.
    QFile golden(QStringLiteral(TAVRIX_FIXTURES "/8002154530.2005-03-10.profile.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // A newline is added after the joined rows so they match a golden file whose last line ends in
    // one.
    EXPECT_EQ(w.Rows().join(QLatin1Char('\n')) + QLatin1Char('\n'),
              QString::fromUtf8(golden.readAll()));
    ASSERT_TRUE(w.form.Shown());
    EXPECT_EQ(w.form.Shown()->sign, tavrix::astro::Sign::Aquarius);
    EXPECT_EQ(w.form.Shown()->number.sex, tavrix::core::Sex::Female);
    EXPECT_TRUE(w.prompts.messages.isEmpty());
}

// After a valid number, a number differing only in its last digit gives exactly one message,
// empties the list and the icons, and stays in the field as typed.
TEST(MainWindow, AWrongCheckDigitIsRefusedOnce) {
    Window w;
    w.Type("8002154530");
    ASSERT_GT(w.form.Rows().rowCount(), 0);
    w.form.MaskEdit1->clear();
    w.Type("8002154531");
    EXPECT_EQ(w.prompts.messages, QStringList{"Грешен ЕГН !"});
    EXPECT_EQ(w.form.Rows().rowCount(), 0);
    EXPECT_FALSE(w.form.Shown());
    EXPECT_TRUE(IsBlank(w.Icons()));
    EXPECT_EQ(w.form.MaskEdit1->displayText(), "8002154531");
}

// Each round restores the full number with setText and deletes the digit at one position from 0 to
// 9; neither the rows nor the icons may change. After the last round the field shows nine digits
// and a blank last place.
TEST(MainWindow, DeletingADigitChangesNothing) {
    Window w;
    w.Type("8002154530");
    const QStringList before = w.Rows();
    const QImage icons = w.Icons();
    for (int removed = 0; removed < 10; ++removed) {
        w.form.MaskEdit1->setText(QStringLiteral("8002154530"));
        w.form.MaskEdit1->setCursorPosition(removed);
        QTest::keyClick(w.form.MaskEdit1, Qt::Key_Delete);
        EXPECT_EQ(w.Rows(), before) << removed;
        EXPECT_EQ(w.Icons(), icons) << removed;
    }
    EXPECT_EQ(w.form.MaskEdit1->displayText(), "800215453 ");
    EXPECT_TRUE(w.prompts.messages.isEmpty());
}

// The second round types into the field as the bonus listing left it, which the checks below
// expect to be empty, so the code must work from that state too.
TEST(MainWindow, TheBonusCodeListsAllSigns) {
    Window w;
    w.Type("8002154530");
    w.form.MaskEdit1->clear();
    // The second round types into the field as the listing left it.
    for (int round = 0; round < 2; ++round) {
        w.prompts.Clear();
        w.Type("5184739260");
        EXPECT_EQ(w.prompts.messages, QStringList{"Бонус - всички зодии!\n"});
        EXPECT_EQ(w.form.MaskEdit1->text(), "");
        EXPECT_EQ(w.form.MaskEdit1->displayText().trimmed(), "");
        // More than 399 rows, beginning with the first sign's heading; no person is shown and the
        // icon column stays blank.
        ASSERT_GT(w.form.Rows().rowCount(), 399);
        EXPECT_EQ(w.Rows().front(), "Зодия|[ОВЕН]");
        EXPECT_FALSE(w.form.Shown());
        EXPECT_TRUE(IsBlank(w.Icons()));
    }
}

TEST(MainWindow, RefusedBirthDates) {
    Window w;
    // A valid person is typed first so that blank icons later prove they were cleared.
    w.Type(NumberFor(1985, 10, 29, "625"));  // someone first, so there are icons to lose
    ASSERT_FALSE(IsBlank(w.Icons()));

    w.form.MaskEdit1->clear();
    // 1985 is not a leap year, so 29 February is refused with a message and the list and icons are
    // emptied.
    w.Type(NumberFor(1985, 2, 29));
    EXPECT_EQ(w.prompts.messages,
              QStringList{"Грешка в рожденната дата!\n(високосна година - февруари > 28 дена!!!)"});
    EXPECT_EQ(w.form.Rows().rowCount(), 0);
    EXPECT_TRUE(IsBlank(w.Icons()));

    w.Type(NumberFor(1985, 10, 29, "625"));
    w.form.MaskEdit1->clear();
    w.prompts.Clear();
    // April has 30 days: this date gives no message but a conversion error, leaves only the
    // birth-date row, and shows no person.
    w.Type(NumberFor(1990, 4, 31));
    EXPECT_TRUE(w.prompts.messages.isEmpty());
    EXPECT_EQ(w.prompts.errors, QStringList{"'31.4.1990' is not a valid date"});
    EXPECT_EQ(w.Rows(), QStringList{"Рожденна дата|31, Април, 1990 г."});
    EXPECT_FALSE(w.form.Shown());     // a birth date, but no person
    EXPECT_TRUE(IsBlank(w.Icons()));  // not the previous person's pictures
}

// With date settings that refuse to load, typed digits produce no rows, no person, and no prompt
// of any kind; the form is never shown here.
TEST(MainWindow, UnreadableDateSettingsResetSilently) {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedClock clock{tavrix::core::Date{2005, 3, 10}};
    tavrix::core::FixedDateSettings none{
        tavrix::core::Refusal{tavrix::core::RefusalKind::NoDateSettings, {}}};
    TZodForm form{{prompts, clock, none, [] { return 1024; }}};
    for (char c : std::string("8002154530")) QTest::keyClick(form.MaskEdit1, c);
    EXPECT_EQ(form.Rows().rowCount(), 0);
    EXPECT_FALSE(form.Shown());
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_TRUE(prompts.errors.isEmpty());
}

// Row 2 is the sex row. The label column is 105 pixels wide, so its dividing line is at x = 105,
// and each row is 16 pixels high with a silver line along its bottom.
TEST(MainWindow, TheRowPolIsDrawnInItsColumns) {
    Window w;
    w.Type(NumberFor(1985, 6, 10, "624"));
    ASSERT_EQ(w.Rows()[2], "Пол|Мъж");
    EXPECT_EQ(w.form.Header1->sectionSize(0), 70);
    EXPECT_EQ(w.form.Header1->sectionSize(1), 105);
    const QRect row = w.form.ListBox1->visualRect(w.form.ListBox1->model()->index(2, 0));
    EXPECT_EQ(row.height(), 16);
    EXPECT_EQ(row.left(), 0);
    const QImage list = w.List();
    const QColor silver(192, 192, 192);
    for (int y = row.top(); y <= row.bottom(); ++y) {
        EXPECT_EQ(list.pixelColor(105, y), silver) << y;  // the column line
        EXPECT_EQ(list.pixelColor(0, y), silver) << y;    // the left edge
    }
    for (int x = 0; x < list.width(); ++x) EXPECT_EQ(list.pixelColor(x, row.bottom()), silver) << x;
    // "Пол" in black from x = 2, "Мъж" in brown from x = 107.
    const QRect inner(1, row.top(), 104, row.height() - 1);
    const int label = FirstInkColumn(list, inner, false);
    EXPECT_GE(label, 2);
    EXPECT_LE(label, 3);
    EXPECT_EQ(FirstInkColumn(list, inner, true), -1);
    // The value band starts just past the dividing line, at x = 106, and is 60 pixels wide.
    const QRect valueBand(106, row.top(), 60, row.height() - 1);
    const int value = FirstInkColumn(list, valueBand, true);
    EXPECT_GE(value, 107);
    EXPECT_LE(value, 108);
    bool exactBrown = false;
    // The exact value colour must appear somewhere right of the divider; y stops short of
    // row.bottom() to skip the grid line.
    for (int x = 106; x < 170; ++x)
        for (int y = row.top(); y < row.bottom(); ++y)
            exactBrown |= list.pixelColor(x, y) == QColor(119, 95, 65);
    EXPECT_TRUE(exactBrown);
}

TEST(MainWindow, TheIconsOfAWomanBornInScorpio) {
    Window w;
    w.Type(NumberFor(1985, 10, 29, "625"));
    ASSERT_TRUE(w.form.Shown());
    ASSERT_EQ(w.form.Shown()->sign, tavrix::astro::Sign::Scorpio);
    ASSERT_EQ(w.form.Shown()->number.sex, tavrix::core::Sex::Female);
    const QImage icons = w.Icons();
    // Image list indices expected for a woman born in Scorpio, in the order the three icons are
    // drawn.
    const int expected[3] = {7, 19, 26};
    for (int item = 0; item < 3; ++item) {
        const QImage picture = w.form.ImageList1(expected[item]).toImage();
        ASSERT_EQ(picture.size(), QSize(50, 50));
        // Each 50 by 50 picture sits at x = 10 and 95 pixels below the one before, from y = 35;
        // item 2 is at y = 225.
        const QPoint at(10, item * 95 + 35);
        // The grab is converted to the picture's pixel format first, so only the pixels are
        // compared.
        EXPECT_EQ(icons.copy(QRect(at, picture.size())).convertToFormat(picture.format()), picture)
            << "item " << item;
        // Nothing outside the picture's square.
        EXPECT_EQ(icons.pixelColor(at.x() - 1, at.y() + 25), QColor(Qt::white));
        EXPECT_EQ(icons.pixelColor(at.x() + 25, at.y() - 1), QColor(Qt::white));
    }
    // The pictures differ from each other (each is its own image).
    EXPECT_NE(w.form.ImageList1(7).toImage(), w.form.ImageList1(19).toImage());
}

TEST(MainWindow, EscapeClosesFromTheFieldTheListAndTheButtons) {
    // Each child is found by its objectName in a fresh, half-typed window; Escape from any of them
    // must hide the form.
    for (const char* name : {"MaskEdit1", "ListBox1", "Button1", "Button2", "Button3", "Button4"}) {
        Window w;
        w.Type("80021");  // half typed
        QWidget* target = w.form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr) << name;
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(w.form.isVisible()) << name;
    }
}

TEST(MainWindow, ThePictureZones) {
    Window w;
    QLabel* image = w.form.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(image, nullptr);
    // Over Image1, y = 330 is a link zone with a pointing cursor and y = 100 is not.
    QTest::mouseMove(image, QPoint(30, 330));
    EXPECT_EQ(image->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(image, QPoint(30, 100));
    EXPECT_EQ(image->cursor().shape(), Qt::ArrowCursor);

    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(30, 330));
    // Only the click inside the link zone opens something; the clicks at 310 and 100 leave one
    // opened entry.
    EXPECT_EQ(w.prompts.opened, QStringList{"http://www.tavrix.example/"});
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(30, 310));  // the border row: nothing
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(30, 100));  // moves the window
    EXPECT_EQ(w.prompts.opened.size(), 1);

    // Right and middle buttons open the About window.
    QDialog about;
    // Only the About window is given; the other two slots are null.
    w.form.SetOtherWindows({&about, nullptr, nullptr});
    for (auto button : {Qt::RightButton, Qt::MiddleButton}) {
        bool shown = false;
        // The timer is queued before the click, so it runs from the event loop while the dialog is
        // up, records whether it is visible and rejects it so the click returns.
        QTimer::singleShot(0, &about, [&] {
            shown = about.isVisible();
            about.reject();
        });
        QTest::mouseClick(image, button, {}, QPoint(30, 200));
        EXPECT_TRUE(shown);
    }
}

TEST(MainWindow, TheButtonsShowTheirWindowsModally) {
    Window w;
    QDialog about, generator, names;
    w.form.SetOtherWindows({&about, &generator, &names});
    const std::pair<QPushButton*, QDialog*> pairs[] = {
        {w.form.Button1, &about}, {w.form.Button3, &generator}, {w.form.Button4, &names}};
    for (auto [button, dialog] : pairs) {
        bool modal = false;
        // The init-capture keeps a copy of the dialog pointer for the lambda; a modal dialog must
        // be visible and report isModal when the timer runs.
        QTimer::singleShot(0, dialog, [&, d = dialog] {
            modal = d->isVisible() && d->isModal();
            d->reject();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(modal) << button->objectName().toStdString();
    }
    // Fixed texts and size of the window as the user sees it.
    EXPECT_EQ(w.form.Button1->text(), "&Инфо");
    EXPECT_EQ(w.form.Button2->toolTip(), "Запази във файл");
    EXPECT_EQ(w.form.MaskEdit1->toolTip(), "Обхват: от 1800 г. до 2200 г.");
    EXPECT_EQ(w.form.windowTitle(), "Tavrix 1.5 Final");
    EXPECT_EQ(w.form.size(), QSize(692, 361));
}

TEST(MainWindow, ANarrowScreenEndsTheProgram) {
    tavrix::test::PromptsRecorder prompts;
    // The real clock suffices here because no number is typed.
    tavrix::core::SystemClock clock;
    tavrix::core::FixedDateSettings settings;
    {
        // 800 pixels is the narrowest accepted width; at 799 the form gives the message.
        TZodForm wide{{prompts, clock, settings, [] { return 800; }}};
        EXPECT_TRUE(prompts.messages.isEmpty());
    }
    TZodForm narrow{{prompts, clock, settings, [] { return 799; }}};
    EXPECT_EQ(prompts.messages,
              QStringList{"Минимална разделителна способност на екрана трябва да е 800x600!\n"});
    // The application is asked to quit as soon as its event loop runs.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the content
// checks instead of raising an error.
QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(SaveCommand, NeedsAValidNumber) {
    // Empty, half-typed and wrong-check-digit inputs each give the same message, and no save
    // dialog is opened, since saveTitles stays empty.
    for (const char* typed : {"", "80021", "8002154531"}) {
        Window w;
        w.Type(typed);
        w.prompts.Clear();
        QTest::mouseClick(w.form.Button2, Qt::LeftButton);
        EXPECT_EQ(w.prompts.messages,
                  QStringList{"Напиши валидно ЕГН за да има какво да запиша ..."});
        EXPECT_TRUE(w.prompts.saveTitles.isEmpty());
    }
}

TEST(SaveCommand, WritesTheChosenFormat) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        int filter;
        const char* extension;
        const char* begins;
    } cases[] = {{0, ".htm", "<html>\r\n"},
                 {1, ".txt", "Tavrix 1.5\t\tPellaston\r\n"},
                 {2, ".txt", "Tavrix 1.5\t\tPellaston\r\n"}};
    for (const auto& c : cases) {
        Window w;
        w.Type("8002154530");
        const QStringList rows = w.Rows();
        const QString name = dir.filePath(QStringLiteral("report%1").arg(c.filter));
        w.prompts.saveFilter = c.filter;
        w.prompts.saveAnswers = {name};
        // The one Yes answers the question whether to open the file, which is then recorded in
        // opened.
        w.prompts.yesNoAnswers = {true};
        QTest::mouseClick(w.form.Button2, Qt::LeftButton);
        EXPECT_EQ(w.prompts.saveTitles, QStringList{"Запиши във файл ..."});
        EXPECT_EQ(w.prompts.saveSuggested, QStringList{"8002154530"});
        const QString path = name + QString::fromLatin1(c.extension);
        const QByteArray bytes = Contents(path);
        EXPECT_TRUE(bytes.startsWith(c.begins)) << path.toStdString();
        EXPECT_TRUE(bytes.contains("\xC5\xC3\xCD"));  // "ЕГН" in Windows-1251
        EXPECT_EQ(w.prompts.questions, QStringList{"Да отворя ли файла?"});
        EXPECT_EQ(w.prompts.opened, QStringList{path});
        EXPECT_EQ(w.Rows(), rows);  // the list stays as it was
    }
}

TEST(SaveCommand, AsksBeforeReplacingTheFinalFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("8002154530"));
    {
        QFile old(name + QStringLiteral(".txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    Window w;
    w.Type("8002154530");
    w.prompts.saveFilter = 1;
    w.prompts.saveAnswers = {name};
    // The first question is the replace question; No leaves the old file as it was and asks
    // nothing more.
    w.prompts.yesNoAnswers = {false};  // keep the old file
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    ASSERT_EQ(w.prompts.questions.size(), 1);
    EXPECT_TRUE(w.prompts.questions[0].contains(QStringLiteral("вече съществува")));
    EXPECT_EQ(Contents(name + QStringLiteral(".txt")), "old");

    w.prompts.Clear();
    w.prompts.saveAnswers = {name};
    // Yes to replacing and No to opening: two questions, the file rewritten, and nothing opened.
    w.prompts.yesNoAnswers = {true, false};  // replace it; do not open it
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    EXPECT_EQ(w.prompts.questions.size(), 2);
    EXPECT_TRUE(Contents(name + QStringLiteral(".txt")).startsWith("Tavrix 1.5"));
    EXPECT_TRUE(w.prompts.opened.isEmpty());
}

TEST(SaveCommand, FailuresAreReported) {
    Window w;
    w.Type("8002154530");
    w.prompts.Clear();
    // An empty name is how a cancelled dialog answers: no file and no question.
    w.prompts.saveAnswers = {QString()};  // cancelled
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    EXPECT_TRUE(w.prompts.questions.isEmpty());

    // A folder that does not exist gives one error and no offer to open the file.
    w.prompts.saveAnswers = {QStringLiteral("/nonexistent-folder/report")};
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    ASSERT_EQ(w.prompts.errors.size(), 1);
    EXPECT_TRUE(w.prompts.errors[0].contains(QStringLiteral("не може да бъде записан")));
    EXPECT_TRUE(w.prompts.questions.isEmpty());

    // A date that does not exist: the conversion's message, and no file.
    QTemporaryDir dir;
    w.form.MaskEdit1->clear();
    w.Type(NumberFor(1990, 4, 31));
    w.prompts.Clear();
    w.prompts.saveAnswers = {dir.filePath(QStringLiteral("x"))};
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    EXPECT_EQ(w.prompts.errors, QStringList{"'31.4.1990' is not a valid date"});
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.htm"))));
}
