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
#include <memory>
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
            // On the axis, where the rule puts the critical day.
            EXPECT_EQ(MarkAt(image, chart.MarkOf(c, day), colour), listed)
                << "cycle " << c << " day " << day;
            if (listed) {
                EXPECT_NEAR(chart.MarkOf(c, day).x(), chart.XOf(day), 0.01);
                EXPECT_LE(std::abs(chart.MarkOf(c, day).y() - chart.AxisY()),
                          2 * BiorhythmChart::kMarkRadius + 2);
            }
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

namespace {

struct Drawn {
    std::unique_ptr<BiorhythmWindow> window;
    QImage image;
};

Drawn DrawChart(tavrix::core::Date birth, tavrix::core::Date today) {
    Drawn d{std::make_unique<BiorhythmWindow>(birth, today), {}};
    d.window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(d.window.get()));
    d.image = d.window->Chart1->grab().toImage();
    return d;
}

bool Ink(QColor c) {
    return Distance(c, Qt::white) > 60;
}

bool Black(QColor c) {
    return c.red() < 70 && c.green() < 70 && c.blue() < 70;
}

// How many pixels of the rectangle (in whole pixels inside it) pass the test.
template <typename Test>
int Count(const QImage& image, const QRectF& area, Test test) {
    int n = 0;
    const QRect r = area.toAlignedRect() & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y));
    return n;
}

}  // namespace

// On 4 December 2026 the emotional and the intellectual cycles of a person born on 15 February
// 1980 both cross their axis: both marks show whole, one above the other.
TEST(Biorhythm, TwoCyclesOnOneDayShowBothMarks) {
    const Drawn d = DrawChart({1980, 2, 15}, {2026, 12, 10});
    const BiorhythmChart& chart = *d.window->Chart1;
    for (const std::size_t c : {1u, 2u})
        ASSERT_NE(std::find(chart.Days().days[c].begin(), chart.Days().days[c].end(), 4),
                  chart.Days().days[c].end())
            << c;
    const QPointF emotional = chart.MarkOf(1, 4), intellectual = chart.MarkOf(2, 4);
    EXPECT_GE(std::abs(emotional.y() - intellectual.y()), 2 * BiorhythmChart::kMarkRadius);
    EXPECT_TRUE(MarkAt(d.image, emotional, BiorhythmChart::CycleColour(1)));
    EXPECT_TRUE(MarkAt(d.image, intellectual, BiorhythmChart::CycleColour(2)));
    // Astride the axis.
    EXPECT_NEAR((emotional.y() + intellectual.y()) / 2, chart.AxisY(), 0.01);
}

// "днес" stands in its own band between the title and the plot, inside the chart, on the
// first, a middle and the last day of the month.
TEST(Biorhythm, TodaysWordKeepsClearOfTheTitleAndTheEdges) {
    for (const int day : {1, 15, 16, 30, 31}) {
        const Drawn d = DrawChart({1980, 2, 15}, {2026, 12, day});
        const BiorhythmChart& chart = *d.window->Chart1;
        const QRectF title = chart.TitleRect(), label = chart.TodayLabelRect();
        EXPECT_LE(title.bottom(), label.top()) << day;
        EXPECT_GE(label.left(), 1) << day;
        EXPECT_LE(label.right(), chart.width() - 1) << day;
        // The word is drawn there, and the edges of the chart above the plot are bare.
        EXPECT_GT(Count(d.image, label, Ink), 10) << day;
        for (int y = 0; y < static_cast<int>(label.bottom()); ++y) {
            EXPECT_FALSE(Ink(d.image.pixelColor(d.image.width() - 1, y))) << day << " row " << y;
            EXPECT_FALSE(Ink(d.image.pixelColor(0, y))) << day << " row " << y;
            // Over the word's columns every inked row is the title's or the word's, and a bare
            // row parts them.
            const int inked = Count(d.image, QRectF(label.left(), y, label.width(), 1), Ink);
            if (inked > 0) {
                EXPECT_TRUE((y >= title.top() && y < title.bottom()) ||
                            (y >= label.top() && y < label.bottom()))
                    << day << " row " << y;
            }
        }
    }
}

// The day numbers stand under the first day and every fifth, and under no other.
TEST(Biorhythm, TheAxisNumbersTheFirstDayAndEveryFifth) {
    struct Case {
        tavrix::core::Date today;
        int days;
    };
    for (const Case& c :
         {Case{{2026, 12, 10}, 31}, Case{{2026, 11, 10}, 30}, Case{{2026, 2, 10}, 28}}) {
        const Drawn d = DrawChart({1980, 2, 15}, c.today);
        const BiorhythmChart& chart = *d.window->Chart1;
        ASSERT_EQ(chart.DaysInMonth(), c.days);
        // The numbers' band: under the plot's bottom edge and its ticks.
        const double band = chart.Plot().bottom();
        std::vector<int> numbered;
        for (int day = 1; day <= c.days; ++day) {
            const QRectF under(chart.XOf(day) - 2, band + 6, 5, 12);
            if (Count(d.image, under, Black) > 0) numbered.push_back(day);
        }
        std::vector<int> expected{1, 5, 10, 15, 20, 25};
        if (c.days >= 30) expected.push_back(30);
        EXPECT_EQ(numbered, expected) << c.days;
    }
}

// Each legend entry: its sample, then its words beside it, neither over the other nor over
// another entry; the sample shows what the chart draws, and holds no letter.
TEST(Biorhythm, TheLegendsWordsStandBesideTheirSamples) {
    const Drawn d = DrawChart({1980, 2, 15}, {2026, 12, 10});
    const BiorhythmChart& chart = *d.window->Chart1;
    const auto legend = chart.Legend();
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend[3].text, "критичен ден (на оста)");
    EXPECT_EQ(legend[4].text, "днес, 10");
    auto near = [](QColor colour) {
        return [colour](QColor c) { return Distance(c, colour) < 60; };
    };
    for (std::size_t i = 0; i < legend.size(); ++i) {
        const auto& e = legend[i];
        SCOPED_TRACE(e.text.toStdString());
        EXPECT_LE(e.sample.right(), e.words.left());
        EXPECT_TRUE(QRectF(chart.rect()).contains(e.words));
        for (std::size_t j = i + 1; j < legend.size(); ++j) {
            EXPECT_FALSE(e.words.intersects(legend[j].sample));
            EXPECT_FALSE(e.words.intersects(legend[j].words));
        }
        EXPECT_EQ(Count(d.image, e.sample, Black), 0);  // no letter over the sample
        EXPECT_GT(Count(d.image, e.words, Black), 10);  // the words are there
        for (std::size_t c = 0; c < 3; ++c) {
            // The samples in the cycles' colours are the curves' and the marks'; words are black.
            EXPECT_EQ(Count(d.image, e.words, near(BiorhythmChart::CycleColour(c))), 0) << c;
            const bool shows = i == c || i == 3;
            EXPECT_EQ(Count(d.image, e.sample, near(BiorhythmChart::CycleColour(c))) > 3, shows)
                << c;
        }
    }
    EXPECT_GT(Count(d.image, legend[4].sample, Ink), 3);  // today's grey dashes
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
