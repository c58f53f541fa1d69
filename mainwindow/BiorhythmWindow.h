#pragma once
// The biorhythm chart: the three cycles of the shown person over the month the list shows,
// today marked, and on each curve its critical days, the very days the "Критични дни" row lists.

#include <QDialog>
#include <QWidget>
#include <cstddef>
#include <vector>

class QLabel;
class QPushButton;

#include "astro/Numbers.h"
#include "core/Date.h"

namespace tavrix::mainwindow {

// Paints the chart; knows where everything is, so tests can look at its pixels.
class BiorhythmChart final : public QWidget {
  public:
    BiorhythmChart(const core::Date& birth, const core::Date& today, QWidget* parent = nullptr);

    // The days marked on each curve, indexed like astro::kBiorhythmCycles.
    const astro::CriticalDayNumbers& Days() const { return days_; }
    int DaysInMonth() const { return lastDay_; }
    // Where the curve of `cycle` passes on `day` (1.0 = the first of the month), in pixels.
    QPointF PointOf(std::size_t cycle, double day) const;
    // The area of the curves: the highs on its top edge, the lows on its bottom one.
    QRectF Plot() const;
    // The x of a day on the horizontal axis.
    double XOf(double day) const;
    // The y of the horizontal axis, where every cycle crosses on its critical days.
    double AxisY() const;
    // The curve's colour, also its legend's and its marks'.
    static QColor CycleColour(std::size_t cycle);
    // The radius of a critical day's mark, in pixels.
    static constexpr double kMarkRadius = 4;
    // The centre of the mark of `cycle` on its critical `day`: on the axis, where the rule puts
    // the day; when two or three cycles share the day, their marks stand one above the other
    // across the axis, so that each shows whole.
    QPointF MarkOf(std::size_t cycle, int day) const;
    // Where the month's title is written, and the word "днес" over today's line.
    QRectF TitleRect() const;
    QRectF TodayLabelRect() const;
    // The legend, as laid out and drawn: each entry a sample and its words beside it.
    struct LegendEntry {
        QRectF sample;
        QRectF words;
        QString text;
    };
    std::vector<LegendEntry> Legend() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // -1..1: the cycle's value on the day.
    double ValueOf(std::size_t cycle, double day) const;

    void DrawTitle(QPainter& p) const;
    void DrawScale(QPainter& p) const;
    void DrawToday(QPainter& p) const;
    void DrawCurves(QPainter& p) const;
    void DrawMarks(QPainter& p) const;
    void DrawLegend(QPainter& p) const;

    core::Date today_;
    astro::CriticalDayNumbers days_;
    int lastDay_;
    QString title_;
};

class BiorhythmWindow final : public QDialog {
  public:
    BiorhythmWindow(const core::Date& birth, const core::Date& today, QWidget* parent = nullptr);

    BiorhythmChart* Chart1;

  private:
    void AddSummaryAndClose(const core::Date& birth, const core::Date& today);

  public:
    // The chart in words, under it; reached with Tab and read by screen readers.
    QLabel* Summary1;
    QPushButton* Button1;  // closes the window
};

// Today's value and direction of each cycle, and the month's critical days, as a sentence: the
// chart for those who cannot see it. `days` are those of today's month.
QString DescribeBiorhythm(const astro::CriticalDayNumbers& days, const core::Date& today);

}  // namespace tavrix::mainwindow
