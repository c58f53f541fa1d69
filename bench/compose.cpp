// From the tenth digit to the filled list, against putting the same rows into the list without
// composing them. Offscreen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ResultListModel.h"
#include "profile/NumberEntry.h"
#include "ui/Prompts.h"

namespace {

class SilentPrompts final : public tavrix::ui::Prompts {
  public:
    void Message(const QString&) override {}
    void Error(const QString&) override {}
    bool YesNo(const QString&) override { return false; }
    std::optional<QString> SaveFileName(const QString&, const QString&, const QStringList&,
                                        int*) override {
        return std::nullopt;
    }
    void Open(const QString&) override {}
};

struct Fixture {
    SilentPrompts prompts;
    tavrix::core::FixedClock clock{tavrix::core::Date{2026, 12, 13}};
    tavrix::core::FixedDateSettings settings;
    tavrix::mainwindow::TZodForm form{{prompts, clock, settings, [] { return 1024; }}};
    Fixture() { form.show(); }
};

constexpr const char* kNumber = "8510296253";

void TenthDigitToFilledList(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.form.MaskEdit1->setText(QStringLiteral("851029625"));  // nine digits: nothing happens
        state.ResumeTiming();
        f.form.MaskEdit1->setText(QString::fromLatin1(kNumber));  // the tenth composes
        benchmark::DoNotOptimize(f.form.Rows().rowCount());
    }
}
BENCHMARK(TenthDigitToFilledList);

// The field's own cost: a tenth character that leaves the number incomplete.
void TenthCharacterWithoutComposing(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        state.PauseTiming();
        f.form.MaskEdit1->setText(QStringLiteral("851029625"));
        state.ResumeTiming();
        f.form.MaskEdit1->setText(QStringLiteral("85102962 3"));
        benchmark::DoNotOptimize(f.form.Rows().rowCount());
    }
}
BENCHMARK(TenthCharacterWithoutComposing);

void ComposerAlone(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tavrix::profile::EnterNumber(kNumber, f.clock.Today(), f.settings));
}
BENCHMARK(ComposerAlone);

// The window's own way of showing rows, given the same rows ready made: the list's share of
// the work (the rows' text converted for the list, the list emptied and filled).
void SameRowsWithoutComposing(benchmark::State& state) {
    Fixture f;
    const auto entries = tavrix::profile::EnterNumber(kNumber, f.clock.Today(), f.settings).entries;
    for (auto _ : state) {
        state.PauseTiming();  // the same measuring overhead as the typed digit's
        state.ResumeTiming();
        f.form.ShowEntries(entries);
        benchmark::DoNotOptimize(f.form.Rows().rowCount());
    }
}
BENCHMARK(SameRowsWithoutComposing);

// For the record: the composed rows converted to the list's text.
void ConvertingTheRows(benchmark::State& state) {
    Fixture f;
    const auto rows = tavrix::profile::RowsOf(
        tavrix::profile::EnterNumber(kNumber, f.clock.Today(), f.settings).entries);
    for (auto _ : state) {
        QStringList list;
        list.reserve(static_cast<qsizetype>(rows.size()) * 2);
        for (const auto& row : rows) {
            list.append(QString::fromStdString(row.label));
            list.append(QString::fromStdString(row.value));
        }
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(ConvertingTheRows);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
