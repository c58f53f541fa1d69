#pragma once
// Start-up: the application's title, language and font, and the four windows in their order.

#include <memory>

#include "mainwindow/MainWindow.h"

class QApplication;

namespace tavrix::generator {
class TGenForm;
}
namespace tavrix::names {
class TNameForm;
}

namespace tavrix::app {

}  // namespace tavrix::app
namespace tavrix::about {
class TAboutForm;
}
namespace tavrix::app {

// Sets the title "Tavrix", installs Qt's own Bulgarian texts for the standard dialogs and the
// window font, and ties the windows to the desktop entry and its icon.
void PrepareApplication(QApplication& app);

// The four windows, created in their fixed order; the first is the main window, which owns the
// others. Each is created once and kept to the end.
struct WindowSet {
    explicit WindowSet(const mainwindow::Services& services);
    ~WindowSet();
    // Shows the main window centred on the primary screen.
    void ShowMainWindow();

    std::unique_ptr<mainwindow::TZodForm> ZodForm;
    about::TAboutForm* AboutForm = nullptr;
    generator::TGenForm* GenForm = nullptr;
    names::TNameForm* NameForm = nullptr;
};

// The primary screen's width in pixels.
int PrimaryScreenWidth();

}  // namespace tavrix::app
