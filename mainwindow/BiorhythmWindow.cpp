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
#include "ui/ButtonKeys.h"
#include "ui/Fonts.h"

namespace tavrix::mainwindow {
namespace {

constexpr QSize kWindowSize(480, 300);
constexpr int kMargin = 8;

// Left, top, right and bottom room around the plot for the scale, the title, the day numbers
// and the legend.
constexpr double kPlotLeft = 26, kPlotTop = 28, kPlotRight = 12, kPlotBottom = 74;

const std::array<const char*, 3> kCycleNames{"физически", "емоционален", "интелектуален"};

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

int BiorhythmChart::MarkRadius(std::size_t cycle) {
    return 6 - static_cast<int>(cycle);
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

void BiorhythmChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QRectF plot = Plot();
    const QFont font = ui::WindowFont(11);
    QFont bold = ui::WindowFont(11, true);
    const QFontMetricsF metrics(font);

    p.setFont(bold);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 4, width(), 18), Qt::AlignHCenter | Qt::AlignTop, title_);
    p.setFont(font);

    // The scale: the axis, the highs and lows, a tick for every day and the number of every
    // fifth.
    p.setPen(QPen(QColor(225, 225, 225), 1, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), plot.top()), QPointF(plot.right(), plot.top()));
    p.drawLine(QPointF(plot.left(), plot.bottom()), QPointF(plot.right(), plot.bottom()));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    const double axis = plot.center().y();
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

    // Today.
    const double todayX = XOf(today_.day);
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(QPointF(todayX, plot.top()), QPointF(todayX, plot.bottom()));
    p.setPen(QColor(90, 90, 90));
    const QString todayText = QStringLiteral("днес");
    const double todayWidth = metrics.horizontalAdvance(todayText);
    p.drawText(QRectF(std::clamp(todayX - todayWidth / 2, 0.0, width() - todayWidth),
                      plot.top() - 15, todayWidth + 1, 14),
               Qt::AlignLeft | Qt::AlignTop, todayText);

    // The curves, then the critical days on them.
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
        QPainterPath curve(PointOf(c, 1));
        const int steps = static_cast<int>(plot.width());
        for (int i = 1; i <= steps; ++i)
            curve.lineTo(PointOf(c, 1 + (lastDay_ - 1) * static_cast<double>(i) / steps));
        p.setPen(QPen(CycleColour(c), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
        p.setPen(Qt::NoPen);
        p.setBrush(CycleColour(c));
        for (int day : days_.days[c]) p.drawEllipse(PointOf(c, day), MarkRadius(c), MarkRadius(c));
    }

    // The legend: two rows under the day numbers, each entry a sample and its words.
    constexpr double kSample = 16, kGap = 5, kSpacing = 16;
    const double row1 = plot.bottom() + 30, row2 = row1 + 18;
    auto words = [&](double& x, double row, const QString& text) {
        p.setPen(Qt::black);
        p.drawText(QPointF(x + kSample + kGap, row + 7 + metrics.ascent() / 2 - 1), text);
        x += kSample + kGap + metrics.horizontalAdvance(text) + kSpacing;
    };
    double x = kMargin;
    for (std::size_t c = 0; c < astro::kBiorhythmCycles.size(); ++c) {
        p.setPen(QPen(CycleColour(c), 2));
        p.drawLine(QPointF(x, row1 + 7), QPointF(x + kSample, row1 + 7));
        words(x, row1,
              QStringLiteral("%1 (%2 дни)")
                  .arg(QString::fromUtf8(kCycleNames[c]))
                  .arg(astro::kBiorhythmCycles[c].period));
    }
    x = kMargin;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + kSample / 2, row2 + 7), 4, 4);
    words(x, row2, QStringLiteral("критичен ден"));
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawLine(QPointF(x + kSample / 2, row2), QPointF(x + kSample / 2, row2 + 14));
    words(x, row2, QStringLiteral("днес, %1").arg(today_.day));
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
        critical.append(
            QStringLiteral("%1 – %2").arg(QString::fromUtf8(kCycleNames[c]), list(days.days[c])));
    }
    return QStringLiteral("Днес, %1 %2: %3. Критични дни през %2: %4.")
        .arg(today.day)
        .arg(month, phases.join(QStringLiteral("; ")), critical.join(QStringLiteral("; ")));
}

}  // namespace tavrix::mainwindow
