// Start-up of Tavrix until its main window is shown, against a bare Qt window, both offscreen
// and in fresh processes: wall time and peak memory.
// Usage: bench_startup [RUNS] (default 20). Runs itself as the child: bench_startup --child MODE

#include "app/WindowSet.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "ui/Prompts.h"
#include "ui/QtDateSettings.h"

extern char** environ;

namespace {

// The child: starts, shows its window, and quits from the first turn of the event loop.
int Child(const std::string& mode, int argc, char** argv) {
    QApplication app(argc, argv);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    if (mode == "bare") {
        QWidget window;
        window.resize(692, 361);
        window.show();
        return QApplication::exec();
    }
    tavrix::ui::QtPrompts prompts;
    tavrix::app::PrepareApplication(app);
    const tavrix::core::SystemClock clock;
    const tavrix::ui::QtDateSettings dateSettings;
    tavrix::app::WindowSet windows({prompts, clock, dateSettings, [] { return 1024; }});
    windows.ShowMainWindow();
    return QApplication::exec();
}

struct Sample {
    double seconds;
    long peakKiB;
};

Sample RunChild(const char* self, const char* mode) {
    char childFlag[] = "--child";
    std::vector<char*> argv{const_cast<char*>(self), childFlag, const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, self, nullptr, nullptr, argv.data(), environ) != 0) std::exit(2);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::exit(2);
    return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return Child(argv[2], argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    std::vector<double> bare, tavrix;
    long barePeak = 0, tavrixPeak = 0;
    RunChild(argv[0], "bare");  // warm the caches once
    RunChild(argv[0], "tavrix");
    for (int i = 0; i < runs; ++i) {  // interleaved, so both see the same machine
        const Sample b = RunChild(argv[0], "bare");
        const Sample t = RunChild(argv[0], "tavrix");
        bare.push_back(b.seconds);
        tavrix.push_back(t.seconds);
        barePeak = std::max(barePeak, b.peakKiB);
        tavrixPeak = std::max(tavrixPeak, t.peakKiB);
    }
    const double b = Median(bare), t = Median(tavrix);
    std::printf("runs:                 %d (median)\n", runs);
    std::printf("bare Qt window:       %.1f ms, peak %ld KiB\n", b * 1e3, barePeak);
    std::printf("Tavrix main window:   %.1f ms, peak %ld KiB\n", t * 1e3, tavrixPeak);
    std::printf("time ratio:           %.2f (target at most 1.5)\n", t / b);
    std::printf("extra peak memory:    %.1f MB (target at most 10)\n",
                static_cast<double>(tavrixPeak - barePeak) / 1024.0);
    return 0;
}
