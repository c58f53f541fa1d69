// Tavrix: start-up and the event loop.

#include <QApplication>
#include <exception>

#include "app/WindowSet.h"
#include "core/Clock.h"
#include "ui/Prompts.h"
#include "ui/QtDateSettings.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tavrix::ui::QtPrompts prompts;
    try {
        tavrix::app::PrepareApplication(app);
        const tavrix::core::SystemClock clock;
        const tavrix::ui::QtDateSettings dateSettings;
        tavrix::app::WindowSet windows(
            {prompts, clock, dateSettings, &tavrix::app::PrimaryScreenWidth});
        windows.ShowMainWindow();
        return QApplication::exec();
    } catch (const std::exception& e) {
        // An error that escapes start-up is shown, and the program then ends with a failure.
        prompts.Error(QString::fromUtf8(e.what()));
    }
    return 1;
}
