#include "shell/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QScreen>
#include <QTranslator>

#include "generator/Unit3.h"
#include "names/Unit4.h"
#include "shell/Fonts.h"
#include "shell/ProgramIcon.h"
#include "shell/Prompts.h"
#include "shell/Unit2.h"

namespace tavrix::shell {

void PrepareApplication(QApplication& app) {
    app.setApplicationName(kAppTitle);
    // The standard dialogs' buttons and texts speak Bulgarian like the rest of the program.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_bg"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    QApplication::setFont(WindowFont());
    // The windows belong to the desktop entry, and show its icon in their title and task bars.
    QGuiApplication::setDesktopFileName(DesktopId());
    QApplication::setWindowIcon(ProgramIcon());
}

WindowSet::WindowSet(const mainwindow::Services& services)
    : ZodForm(std::make_unique<mainwindow::TZodForm>(services)) {
    AboutForm = new TAboutForm(ZodForm.get());
    GenForm = new generator::TGenForm(
        services.prompts, services.dateSettings,
        [form = ZodForm.get()](const QString& number) { form->MaskEdit1->setText(number); },
        ZodForm.get());
    NameForm = new names::TNameForm(ZodForm.get());
    ZodForm->SetOtherWindows({AboutForm, GenForm, NameForm});
}

WindowSet::~WindowSet() = default;

void WindowSet::ShowMainWindow() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        ZodForm->move(area.center() - ZodForm->rect().center());
    }
    ZodForm->show();
}

int PrimaryScreenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

}  // namespace tavrix::shell
