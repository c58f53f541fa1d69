#pragma once
// The biorhythm chart: the three cycles of the shown person over the month the list shows,
// today marked, and on each curve its critical days, the very days the "Критични дни" row lists.

#include <QDialog>
#include <QWidget>
#include <cstddef>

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
    // The x of a day on the horizontal axis.
    double XOf(double day) const;
    // The curve's colour, also its legend's and its marks'.
    static QColor CycleColour(std::size_t cycle);
    // The radius of the marks of a critical day: decreasing, so that marks of one day on two
    // curves show as rings.
    static int MarkRadius(std::size_t cycle);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // -1..1: the cycle's value on the day.
    double ValueOf(std::size_t cycle, double day) const;
    QRectF Plot() const;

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
