// Tavrix: start-up and the event loop.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "core/Clock.h"
#include "core/Product.h"
#include "shell/CommandLine.h"
#include "shell/Prompts.h"
#include "shell/QtDateSettings.h"
#include "shell/Startup.h"

namespace {

std::vector<std::string_view> Arguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

}  // namespace

int main(int argc, char** argv) {
    using tavrix::shell::ReadCommandLine;
    // Help and version are answered before Qt starts, so they need no display.
    const auto early = ReadCommandLine(Arguments(argc, argv));
    if (early.help || early.version) {
        if (early.help)
            std::fwrite(tavrix::shell::kProgramUsage.data(), 1, tavrix::shell::kProgramUsage.size(),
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
                     static_cast<int>(tavrix::shell::kProgramUsage.size()),
                     tavrix::shell::kProgramUsage.data());
        return 2;
    }
    tavrix::shell::QtPrompts prompts;
    try {
        tavrix::shell::PrepareApplication(app);
        const tavrix::core::SystemClock clock;
        const tavrix::shell::QtDateSettings dateSettings;
        tavrix::shell::WindowSet windows(
            {prompts, clock, dateSettings, &tavrix::shell::PrimaryScreenWidth});
        windows.ShowMainWindow();
        if (line.quitAfterStart) QTimer::singleShot(0, &app, &QCoreApplication::quit);
        QApplication::exec();
    } catch (const std::exception& e) {
        // An error that escapes start-up is shown, and the program then ends.
        prompts.Error(QString::fromUtf8(e.what()));
    }
    return 0;
}
