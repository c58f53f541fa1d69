#include "mainwindow/BiorhythmWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Calendar.h"
#include "profile/Fields.h"
#include "ui/ButtonKeys.h"
#include "ui/Fonts.h"

namespace tavrix::mainwindow {
namespace {

constexpr QSize kWindowSize(480, 300);
constexpr int kMargin = 8;

// The bands from the top: the title, the word "днес" over today's line, then the plot; under
// the plot the day numbers and two rows of legend.
constexpr double kTitleTop = 4, kTitleHeight = 18;
constexpr double kTodayTop = 24, kTextHeight = 14;
// Left, top, right and bottom room around the plot for the scale, the bands above, the day
// numbers and the legend.
constexpr double kPlotLeft = 26, kPlotTop = 42, kPlotRight = 12, kPlotBottom = 74;
constexpr double kEdgeGap = 2;  // the least room between a text and the chart's edge

const QColor kTodayColour(90, 90, 90);

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BiorhythmChart::BiorhythmChart(const core::Date& birth, const core::Date& today, QWidget* parent)
    : QWidget(parent),
      today_(today),
      days_(astro::CriticalDaysOfMonth(birth, today)),
      lastDay_(core::DaysInMonth(today.year, today.month)),
      title_(QStringLiteral("%1 %2 г.")
                 .arg(FromUtf8(core::MonthNames[static_cast<std::size_t>(today.month)]))
                 .arg(today.year)) {
    setObjectName(QStringLiteral("Chart1"));
    setAccessibleName(QStringLiteral("Биоритъм за ") + title_);
    setAccessibleDescription(FromUtf8(astro::CriticalDays(birth, today)));
}

QColor BiorhythmChart::CycleColour(std::size_t cycle) {
    static const std::array<QColor, 3> colours{QColor(200, 30, 30), QColor(20, 130, 50),
                                               QColor(30, 70, 200)};
    return colours[cycle];
}

QRectF BiorhythmChart::Plot() const {
    return QRectF(kPlotLeft, kPlotTop, width() - kPlotLeft - kPlotRight,
                  height() - kPlotTop - kPlotBottom);
}

double BiorhythmChart::XOf(double day) const {
    const QRectF plot = Plot();
    return plot.left() + (day - 1) * plot.width() / (lastDay_ - 1);
}

double BiorhythmChart::ValueOf(std::size_t cycle, double day) const {
    // Day D of the month lies daysBefore + D - 1 days after the birth, where every cycle begins
    // rising from its axis.
    const double age = days_.daysBefore + day - 1;
    return std::sin(2 * std::numbers::pi * age / astro::kBiorhythmCycles[cycle].period);
}

QPointF BiorhythmChart::PointOf(std::size_t cycle, double day) const {
    const QRectF plot = Plot();
    return {XOf(day), plot.center().y() - ValueOf(cycle, day) * plot.height() / 2};
}

double BiorhythmChart::AxisY() const {
    return Plot().center().y();
}

QPointF BiorhythmChart::MarkOf(std::size_t cycle, int day) const {
    std::size_t sharing = 0, place = 0;
    for (std::size_t c = 0; c < days_.days.size(); ++c) {
        const auto& list = days_.days[c];
        if (std::find(list.begin(), list.end(), day) == list.end()) continue;
        if (c == cycle) place = sharing;
        ++sharing;
    }
    const double step = 2 * kMarkRadius + 2;
    const double offset =
        (static_cast<double>(place) - (static_cast<double>(sharing) - 1) / 2) * step;
    return {XOf(day), AxisY() + offset};
}

QRectF BiorhythmChart::TitleRect() const {
    return {0, kTitleTop, static_cast<double>(width()), kTitleHeight};
}

QRectF BiorhythmChart::TodayLabelRect() const {
    const QFontMetricsF metrics(ui::WindowFont(11));
    const double w = std::ceil(metrics.horizontalAdvance(QStringLiteral("днес"))) + 1;
    const double x = std::clamp(XOf(today_.day) - w / 2, kEdgeGap, width() - kEdgeGap - w);
    return {x, kTodayTop, w, kTextHeight};
}

std::vector<BiorhythmChart::LegendEntry> BiorhythmChart::Legend() const {
    const QFontMetricsF metrics(ui::WindowFont(11));
    constexpr double kSample = 16, kMarksSample = 24, kGap = 5, kSpacing = 16;
    const double row1 = Plot().bottom() + 30, row2 = row1 + 18;
    std::vector<LegendEntry> entries;
    double x = kMargin;
    auto add = [&](double row, double sampleWidth, const QString& text) {
        const QRectF sample(x, row, sampleWidth, kTextHeight);
        const QRectF words(x + sampleWidth + kGap, row,
                           std::ceil(metrics.horizontalAdvance(text)) + 1, kTextHeight);
        entries.push_back({sample, words, text});
        x = words.right() + kSpacing;
    };
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c)
        add(row1, kSample,
            QStringLiteral("%1 (%2 дни)")
                .arg(QString::fromUtf8(profile::kCycles[c].name.data(),
                                       static_cast<qsizetype>(profile::kCycles[c].name.size())))
                .arg(astro::kBiorhythmCycles[c].period));
    x = kMargin;
    add(row2, kMarksSample, QStringLiteral("критичен ден (на оста)"));
    add(row2, kSample, QStringLiteral("днес, %1").arg(today_.day));
    return entries;
}

void BiorhythmChart::DrawTitle(QPainter& p) const {
    p.setFont(ui::WindowFont(11, true));
    p.setPen(Qt::black);
    p.drawText(TitleRect(), Qt::AlignHCenter | Qt::AlignTop, title_);
}

// The axis, the highs and lows, a tick for every day and the number of the first and of every
// fifth.
void BiorhythmChart::DrawScale(QPainter& p) const {
    const QRectF plot = Plot();
    p.setFont(ui::WindowFont(11));
    p.setPen(QPen(QColor(225, 225, 225), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.right(), plot.top()));
    p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    const double axis = AxisY();
    p.drawLine(QPointF(plot.left(), axis), QPointF(plot.right(), axis));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.left(), plot.bottom()));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, plot.top() - 8, kPlotLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("+"));
    p.drawText(QRectF(0, axis - 8, kPlotLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("0"));
    p.drawText(QRectF(0, plot.bottom() - 8, kPlotLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("−"));
    for (int day = 1; day <= lastDay_; ++day) {
        const double x = XOf(day);
        const bool numbered = day == 1 || day % 5 == 0;
        p.setPen(QColor(150, 150, 150));
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + (numbered ? 5 : 3)));
        if (numbered) {
            p.setPen(Qt::black);
            p.drawText(QRectF(x - 15, plot.bottom() + 5, 30, 14), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(day));
        }
    }
}

// Today's dashed line across the plot, and its word in its own band between the title and the
// plot, kept inside the chart on the first and the last days.
void BiorhythmChart::DrawToday(QPainter& p) const {
    const QRectF plot = Plot();
    const double x = XOf(today_.day);
    p.setPen(QPen(kTodayColour, 1, Qt::DashLine));
    p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    p.setFont(ui::WindowFont(11));
    p.setPen(kTodayColour);
    p.drawText(TodayLabelRect(), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("днес"));
}

void BiorhythmChart::DrawCurves(QPainter& p) const {
    const int steps = static_cast<int>(Plot().width());
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
        QPainterPath curve(PointOf(c, 1));
        for (int i = 1; i <= steps; ++i)
            curve.lineTo(PointOf(c, 1 + (lastDay_ - 1) * static_cast<double>(i) / steps));
        p.setPen(QPen(CycleColour(c), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
}

// Each mark a dot of its cycle's colour with a white rim, so that it stands out from the curves
// and from a neighbour's mark.
void BiorhythmChart::DrawMarks(QPainter& p) const {
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(CycleColour(c));
        for (int day : days_.days[c])
            p.drawEllipse(MarkOf(c, day), kMarkRadius + 0.5, kMarkRadius + 0.5);
    }
}

void BiorhythmChart::DrawLegend(QPainter& p) const {
    const auto entries = Legend();
    p.setFont(ui::WindowFont(11));
    const QFontMetricsF metrics(p.font());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QRectF& sample = entries[i].sample;
        const double middle = sample.center().y();
        if (i < astro::kBiorhythmCycles.size()) {  // a piece of the cycle's curve
            p.setPen(QPen(CycleColour(i), 2));
            p.drawLine(QPointF(sample.left(), middle), QPointF(sample.right(), middle));
        } else if (i == astro::kBiorhythmCycles.size()) {  // the marks on a piece of the axis
            p.setPen(QPen(QColor(150, 150, 150), 1));
            p.drawLine(QPointF(sample.left(), middle), QPointF(sample.right(), middle));
            p.setPen(Qt::NoPen);
            for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
                p.setBrush(CycleColour(c));
                p.drawEllipse(QPointF(sample.left() + 4 + 8 * static_cast<double>(c), middle), 3,
                              3);
            }
        } else {  // today's dashed line
            p.setPen(QPen(kTodayColour, 1, Qt::DashLine));
            p.drawLine(QPointF(sample.center().x(), sample.top()),
                       QPointF(sample.center().x(), sample.bottom()));
        }
        p.setPen(Qt::black);
        p.drawText(QPointF(entries[i].words.left(), middle + metrics.ascent() / 2 - 1),
                   entries[i].text);
    }
}

void BiorhythmChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    DrawTitle(p);
    DrawScale(p);
    DrawToday(p);
    p.setRenderHint(QPainter::Antialiasing);
    DrawCurves(p);
    DrawMarks(p);
    DrawLegend(p);
}

BiorhythmWindow::BiorhythmWindow(const core::Date& birth, const core::Date& today, QWidget* parent)
    : QDialog(parent) {
    ui::SetUpFixedDialog(*this, QStringLiteral("BiorhythmForm"), QStringLiteral("Биоритъм"),
                         kWindowSize);
    setModal(true);
    Chart1 = new BiorhythmChart(birth, today, this);
    Chart1->setGeometry(kMargin, kMargin, kWindowSize.width() - 2 * kMargin,
                        kWindowSize.height() - 2 * kMargin);
    AddSummaryAndClose(birth, today);
}

void BiorhythmWindow::AddSummaryAndClose(const core::Date& birth, const core::Date& today) {
    // Below the chart: its words, then the button; the window grows to hold them.
    const int width = kWindowSize.width() - 2 * kMargin;
    Summary1 = new QLabel(DescribeBiorhythm(astro::CriticalDaysOfMonth(birth, today), today), this);
    Summary1->setObjectName(QStringLiteral("Summary1"));
    Summary1->setWordWrap(true);
    Summary1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Summary1->setFocusPolicy(Qt::StrongFocus);
    Summary1->setGeometry(kMargin, kWindowSize.height(), width, Summary1->heightForWidth(width));

    Button1 = new QPushButton(QStringLiteral("&Затвори"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAccessibleName(QStringLiteral("Затвори"));
    Button1->setDefault(true);
    ui::PressOnEnter(*Button1);
    const int buttonTop = Summary1->geometry().bottom() + 1 + kMargin;
    Button1->setGeometry(kWindowSize.width() - kMargin - 75, buttonTop, 75, 23);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(kWindowSize.width(), buttonTop + 23 + kMargin);

    setTabOrder(Button1, Summary1);
    Button1->setFocus();
}

QString DescribeBiorhythm(const astro::CriticalDayNumbers& days, const core::Date& today) {
    static const std::array<const char*, 3> kDefinite{"физическият", "емоционалният",
                                                      "интелектуалният"};
    const QString month =
        FromUtf8(core::MonthNames[static_cast<std::size_t>(today.month)]).toLower();
    auto list = [](const std::vector<int>& numbers) {
        QStringList texts;
        for (int n : numbers) texts.append(QString::number(n));
        const QString last = texts.isEmpty() ? QString() : texts.takeLast();
        return texts.isEmpty() ? last
                               : texts.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last;
    };
    QStringList phases, critical;
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
        const int period = astro::kBiorhythmCycles[c].period;
        const double angle = 2 * std::numbers::pi * (days.daysBefore + today.day - 1) / period;
        const auto percent = std::lround(100 * std::sin(angle));
        const bool isCritical =
            std::find(days.days[c].begin(), days.days[c].end(), today.day) != days.days[c].end();
        QString phase =
            QStringLiteral("%1 цикъл е на %2 %")
                .arg(QString::fromUtf8(kDefinite[c]))
                .arg(percent < 0 ? QStringLiteral("−%1").arg(-percent) : QString::number(percent));
        phase += isCritical            ? QStringLiteral(", в критичен ден")
                 : std::cos(angle) > 0 ? QStringLiteral(" и се покачва")
                                       : QStringLiteral(" и спада");
        phases.append(phase);
        critical.append(QStringLiteral("%1 – %2").arg(
            QString::fromUtf8(profile::kCycles[c].name.data(),
                              static_cast<qsizetype>(profile::kCycles[c].name.size())),
            list(days.days[c])));
    }
    return QStringLiteral("Днес, %1 %2: %3. Критични дни през %2: %4.")
        .arg(today.day)
        .arg(month, phases.join(QStringLiteral("; ")), critical.join(QStringLiteral("; ")));
}

}  // namespace tavrix::mainwindow
