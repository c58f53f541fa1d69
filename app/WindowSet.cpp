/*
 * Applies the application-wide title, translations, font, desktop entry, icon and accessibility,
 * then builds the four windows. The main window is held by a unique_ptr, and the other three are
 * created as its Qt children, so they are deleted with it. main calls PrepareApplication before it
 * constructs a WindowSet.
 */
#include "app/WindowSet.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTranslator>

#include "about/AboutWindow.h"
#include "generator/GeneratorWindow.h"
#include "names/NamesWindow.h"
#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/ProgramIcon.h"
#include "ui/Prompts.h"

namespace tavrix::app {

void PrepareApplication(QApplication& app) {
    app.setApplicationName(ui::kAppTitle);
    // The standard dialogs' buttons and texts speak Bulgarian like the rest of the program.
    auto* translator = new QTranslator(&app);
    // The translator is parented to the application, which owns it. It is installed only if Qt's
    // Bulgarian base translation loads from Qt's translations path; otherwise the standard dialogs
    // keep Qt's built-in texts.
    if (translator->load(QStringLiteral("qtbase_bg"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setFont(ui::WindowFont());
    // The windows belong to the desktop entry, and show its icon in their title and task bars.
    QGuiApplication::setDesktopFileName(ui::DesktopId());
    QApplication::setWindowIcon(ui::ProgramIcon());
    ui::InstallAccessibility();
}

WindowSet::WindowSet(const mainwindow::Services& services)
    : ZodForm(std::make_unique<mainwindow::TZodForm>(services)) {
    AboutForm = new about::TAboutForm(ZodForm.get());
    // The callback writes a number into the main window's number field. It captures the raw
    // main-window pointer, which outlives the generator because the generator is that window's
    // child.
    GenForm = new generator::TGenForm(
        services.prompts, services.dateSettings,
        [form = ZodForm.get()](const QString& number) { form->MaskEdit1->setText(number); },
        ZodForm.get());
    NameForm = new names::TNameForm(ZodForm.get());
    // Called only once all three other windows exist, so the main window is given valid pointers.
    ZodForm->SetOtherWindows({AboutForm, GenForm, NameForm});
}

WindowSet::~WindowSet() = default;

void WindowSet::ShowMainWindow() {
    // primaryScreen can be null; then no move is made and the window is shown where Qt places it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moves the window so that its rectangle's centre lands on the centre of the screen's area
        // left free of panels.
        ZodForm->move(area.center() - ZodForm->rect().center());
    }
    ZodForm->show();
}

int PrimaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 0 when there is no primary screen.
    return screen ? screen->geometry().width() : 0;
}

}  // namespace tavrix::app
