// The biorhythm chart and copying the profile, from the result list as a user reaches them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cmath>
#include <vector>

#include "GuiHelpers.h"
#include "astro/Numbers.h"
#include "mainwindow/BiorhythmWindow.h"
#include "report/Report.h"

using tavrix::mainwindow::BiorhythmChart;
using tavrix::mainwindow::BiorhythmWindow;
using tavrix::test::MainWindowUnderTest;

namespace {

using DayLists = std::array<std::vector<int>, 3>;

// The days the "Критични дни" row shows, read from the list as the user reads them (with its
// continuation rows): "За - физическо: 9, 20,    емоционално: 11, 25,    интелектуално: ...".
DayLists DaysInTheList(const tavrix::mainwindow::ResultListModel& rows) {
    QString text;
    for (int i = 0; i < rows.rowCount(); ++i)
        if (rows.Label(i) == "Критични дни") {
            text = rows.Value(i);
            while (i + 1 < rows.rowCount() && rows.Label(i + 1).isEmpty()) text += rows.Value(++i);
        }
    DayLists days;
    const QStringList parts =
        text.split(QRegularExpression(QStringLiteral("физическо:|емоционално:|интелектуално:")));
    EXPECT_EQ(parts.size(), 4) << text.toStdString();
    for (qsizetype c = 1; c < parts.size() && c <= 3; ++c)
        for (const QString& day : parts[c].split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!day.trimmed().isEmpty())
                days[static_cast<std::size_t>(c - 1)].push_back(day.trimmed().toInt());
    return days;
}

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// A filled mark of the colour around the point: all four corners of a 3 x 3 square about it,
// which no curve two pixels wide covers alone.
bool MarkAt(const QImage& image, QPointF at, QColor colour) {
    for (const QPointF corner :
         {QPointF(-1.5, -1.5), QPointF(1.5, -1.5), QPointF(-1.5, 1.5), QPointF(1.5, 1.5)}) {
        const QPointF p = at + corner;
        const QPoint pixel(static_cast<int>(std::floor(p.x())),
                           static_cast<int>(std::floor(p.y())));
        if (Distance(image.pixelColor(pixel), colour) > 90) return false;
    }
    return true;
}

// The curve passes within two pixels above or below the point.
bool CurveAt(const QImage& image, QPointF at, QColor colour) {
    const QPoint c = at.toPoint();
    for (int dy = -2; dy <= 2; ++dy)
        if (Distance(image.pixelColor(c.x(), c.y() + dy), colour) < 90) return true;
    return false;
}

// Runs `inspect` on the modal window that comes up while `action` runs, then presses Esc on
// it. Returns how many came up.
template <typename Action, typename Inspect>
int WithModal(Action action, Inspect inspect) {
    int seen = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++seen;
            inspect(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    driver.start(20);
    action();
    driver.stop();
    return seen;
}

// A double click as the mouse gives it: a click, then a second press reported as a double click.
void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
}

}  // namespace

// A double click on the row of the critical days, or on its continuation, opens the chart of
// the shown person for this month; its marks are the days the row lists; Esc closes it.
TEST(Biorhythm, TheCriticalDaysRowOpensTheChart) {
    MainWindowUnderTest w;
    w.Type("8002154530");  // 15 February 1980; today is 10 March 2005
    const auto& rows = w.form.Rows();
    int row = 0;
    while (row < rows.rowCount() && rows.Label(row) != "Критични дни") ++row;
    ASSERT_LT(row, rows.rowCount());
    ASSERT_TRUE(rows.Label(row + 1).isEmpty());  // the row goes on below
    const DayLists listed = DaysInTheList(rows);
    EXPECT_EQ(listed, (DayLists{{{9, 20}, {11, 25}, {13, 29}}}));

    QListView* list = w.form.ListBox1;
    for (const int clicked : {row, row + 1}) {
        const QRect rect = w.RowRect(clicked);
        bool closed = false;
        const int shown =
            WithModal([&] { DoubleClick(list->viewport(), rect.center()); },
                      [&](QWidget* modal) {
                          auto* chart = dynamic_cast<BiorhythmWindow*>(modal);
                          ASSERT_NE(chart, nullptr);
                          EXPECT_EQ(chart->windowTitle(), "Биоритъм");
                          EXPECT_TRUE(chart->isModal());
                          EXPECT_EQ(chart->Chart1->Days().days, listed);
                          EXPECT_EQ(chart->Chart1->DaysInMonth(), 31);
                          QObject::connect(chart, &QDialog::finished, [&] { closed = true; });
                      });
        EXPECT_EQ(shown, 1) << clicked;
        EXPECT_TRUE(closed);
    }

    // Other rows open nothing.
    const QRect sex = w.RowRect(2);
    EXPECT_EQ(WithModal([&] { DoubleClick(list->viewport(), sex.center()); }, [](QWidget*) {}), 0);
}

// The chart as drawn: the three curves, and a mark on each curve at each listed day only.
TEST(Biorhythm, TheChartDrawsTheCurvesAndMarksTheCriticalDays) {
    const tavrix::core::Date birth{1980, 2, 15}, today{2005, 3, 10};
    BiorhythmWindow window(birth, today);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    BiorhythmChart& chart = *window.Chart1;
    const QImage image = chart.grab().toImage();
    const auto numbers = tavrix::astro::CriticalDaysOfMonth(birth, today);
    ASSERT_EQ(chart.Days().days, numbers.days);

    for (std::size_t c = 0; c < 3; ++c) {
        const QColor colour = BiorhythmChart::CycleColour(c);
        int along = 0, samples = 0;
        for (double day = 1; day <= 31; day += 0.5, ++samples)
            along += CurveAt(image, chart.PointOf(c, day), colour);
        EXPECT_GE(along, samples * 9 / 10) << "curve " << c;  // others may cross it here and there
        for (int day = 1; day <= 31; ++day) {
            const bool listed = std::find(numbers.days[c].begin(), numbers.days[c].end(), day) !=
                                numbers.days[c].end();
            EXPECT_EQ(MarkAt(image, chart.PointOf(c, day), colour), listed)
                << "cycle " << c << " day " << day;
        }
    }
    // Today's dashed line stands at day 10.
    int dark = 0;
    const int todayX = static_cast<int>(std::lround(chart.XOf(10)));
    for (int y = 0; y < image.height(); ++y)
        for (int x = todayX - 1; x <= todayX + 1; ++x)
            dark += Distance(image.pixelColor(x, y), QColor(90, 90, 90)) < 60;
    EXPECT_GT(dark, 40);
}

// The list's context menu opens the chart and copies the profile; Ctrl+C in the list copies it.
// What is copied is the text report, as the save command writes it, in Unicode.
TEST(Copy, TheProfileGoesToTheClipboardAsTheTextReport) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("report"));
    w.prompts.saveFilter = 1;  // a text report
    w.prompts.saveAnswers = {name};
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    QFile saved(name + QStringLiteral(".txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray file = saved.readAll();

    auto copied = [&] {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        const auto bytes = tavrix::report::ReportFileBytes(text);
        return bytes ? QByteArray::fromStdString(*bytes) : QByteArray("<not a report>");
    };
    QListView* list = w.form.ListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(200, 40));
    ASSERT_TRUE(list->hasFocus());
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied(), file);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Критични дни")));

    auto menuAction = [&](const char* objectName) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 40),
                                list->viewport()->mapToGlobal(QPoint(200, 40)));
        QApplication::sendEvent(list->viewport(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        QAction* action =
            menu ? menu->findChild<QAction*>(QString::fromLatin1(objectName)) : nullptr;
        EXPECT_NE(action, nullptr) << objectName;
        return std::make_pair(menu, action);
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    auto [menu, copy] = menuAction("CopyProfile");
    ASSERT_TRUE(copy && copy->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    EXPECT_EQ(copied(), file);

    const int charts = WithModal(
        [&] {
            auto [chartMenu, chart] = menuAction("ShowBiorhythm");
            ASSERT_TRUE(chart && chart->isEnabled());
            QTest::mouseClick(chartMenu, Qt::LeftButton, {},
                              chartMenu->actionGeometry(chart).center());
        },
        [](QWidget* modal) { EXPECT_NE(dynamic_cast<BiorhythmWindow*>(modal), nullptr); });
    EXPECT_EQ(charts, 1);

    // With no person in the list there is nothing to copy or chart.
    w.form.MaskEdit1->selectAll();
    w.Type("5184739260");
    auto [listingMenu, listingCopy] = menuAction("CopyProfile");
    ASSERT_NE(listingCopy, nullptr);
    EXPECT_FALSE(listingCopy->isEnabled());
    EXPECT_FALSE(listingMenu->findChild<QAction*>(QStringLiteral("ShowBiorhythm"))->isEnabled());
    listingMenu->close();
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-");
}

// Enter on the critical days' entry opens the chart, as a double click does; on another entry
// it opens nothing.
TEST(Biorhythm, EnterOnTheCriticalDaysOpensTheChart) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    QListView* list = w.form.ListBox1;
    list->setFocus(Qt::TabFocusReason);
    auto onEntry = [&](const char* label) {
        for (int e = 0; e < list->model()->rowCount(); ++e) {
            const QModelIndex entry = list->model()->index(e, 0);
            if (entry.data(Qt::AccessibleTextRole).toString().startsWith(QString::fromUtf8(label)))
                list->setCurrentIndex(entry);
        }
        return list->currentIndex().data(Qt::AccessibleTextRole).toString();
    };
    ASSERT_TRUE(onEntry("Критични дни: ").startsWith("Критични дни: "));
    const int shown = WithModal(
        [&] { QTest::keyClick(list, Qt::Key_Return); },
        [](QWidget* modal) { EXPECT_NE(dynamic_cast<BiorhythmWindow*>(modal), nullptr); });
    EXPECT_EQ(shown, 1);
    ASSERT_TRUE(onEntry("Пол: ").startsWith("Пол: "));
    EXPECT_EQ(WithModal([&] { QTest::keyClick(list, Qt::Key_Return); }, [](QWidget*) {}), 0);
}

// The chart in words: today's value and direction of each cycle, or its critical day, and the
// month's critical days. Worked out by hand from the days since the birth (9155 on 10 March
// 2005 for a birth on 15 February 1980; 9155 % 23 = 1, % 28 = 27, % 33 = 14).
TEST(Biorhythm, TheChartIsDescribedInWords) {
    const tavrix::core::Date birth{1980, 2, 15};
    struct Case {
        tavrix::core::Date today;
        const char* words;
    } cases[] = {
        {{2005, 3, 10},
         "Днес, 10 март: физическият цикъл е на 27 % и се покачва; емоционалният цикъл е на "
         "−22 % и се покачва; интелектуалният цикъл е на 46 % и спада. Критични дни през март: "
         "физически – 9 и 20; емоционален – 11 и 25; интелектуален – 13 и 29."},
        {{2005, 3, 9},
         "Днес, 9 март: физическият цикъл е на 0 %, в критичен ден; емоционалният цикъл е на "
         "−43 % и се покачва; интелектуалният цикъл е на 62 % и спада. Критични дни през март: "
         "физически – 9 и 20; емоционален – 11 и 25; интелектуален – 13 и 29."},
    };
    for (const auto& c : cases) {
        BiorhythmWindow window(birth, c.today);
        EXPECT_EQ(window.Summary1->text(), QString::fromUtf8(c.words)) << c.today.day;
        EXPECT_EQ(tavrix::mainwindow::DescribeBiorhythm(
                      tavrix::astro::CriticalDaysOfMonth(birth, c.today), c.today),
                  QString::fromUtf8(c.words));
    }
}

// Under the chart, its words and a close button, each reached with Tab; Enter on the button
// closes the window. Nothing overlaps the chart.
TEST(Biorhythm, TheWordsAndTheCloseButtonAreReachedWithTab) {
    BiorhythmWindow window({1980, 2, 15}, {2005, 3, 10});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(window.Summary1->geometry().intersects(window.Chart1->geometry()));
    EXPECT_FALSE(window.Button1->geometry().intersects(window.Summary1->geometry()));
    EXPECT_TRUE(window.rect().contains(window.Button1->geometry()));
    EXPECT_TRUE(window.rect().contains(window.Summary1->geometry()));
    EXPECT_GE(window.Summary1->height(), window.Summary1->heightForWidth(window.Summary1->width()));
    EXPECT_EQ(QApplication::focusWidget(), window.Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Summary1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.Button1);
    QTest::keyClick(window.Button1, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}
