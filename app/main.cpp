// Tavrix: start-up and the event loop.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "app/WindowSet.h"
#include "core/Clock.h"
#include "app/CommandLine.h"
#include "core/Product.h"
#include "ui/Prompts.h"
#include "ui/QtDateSettings.h"

namespace {

std::vector<std::string_view> Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

}  // namespace

int main(int argc, char** argv) {
    using tavrix::app::ReadCommandLine;
    // Help and version are answered before Qt starts, so they need no display.
    const auto early = ReadCommandLine(Arguments(argc, argv));
    if (early.help || early.version) {
        if (early.help)
            std::fwrite(tavrix::app::kProgramUsage.data(), 1, tavrix::app::kProgramUsage.size(),
                        stdout);
        else
            std::printf("Tavrix %.*s\n", static_cast<int>(tavrix::core::VersionText.size()),
                        tavrix::core::VersionText.data());
        return 0;
    }

    QApplication app(argc, argv);  // takes Qt's own options (-platform, -style...) out of argv
    const auto line = ReadCommandLine(Arguments(argc, argv));
    if (!line.unknown.empty()) {
        std::fprintf(stderr, "tavrix: unknown argument '%s'\n%.*s", line.unknown.front().c_str(),
                     static_cast<int>(tavrix::app::kProgramUsage.size()),
                     tavrix::app::kProgramUsage.data());
        return 2;
    }
    tavrix::ui::QtPrompts prompts;
    try {
        tavrix::app::PrepareApplication(app);
        const tavrix::core::SystemClock clock;
        const tavrix::ui::QtDateSettings dateSettings;
        tavrix::app::WindowSet windows(
            {prompts, clock, dateSettings, &tavrix::app::PrimaryScreenWidth});
        windows.ShowMainWindow();
        if (line.quitAfterStart) QTimer::singleShot(0, &app, &QCoreApplication::quit);
        return QApplication::exec();
    } catch (const std::exception& e) {
        // An error that escapes start-up is shown, and the program then ends with a failure.
        prompts.Error(QString::fromUtf8(e.what()));
    }
    return 1;
}
