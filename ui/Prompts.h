#pragma once
// Everything the program asks of the person or hands to the desktop goes through Prompts, so the
// windows can be driven by tests with a recorder in place of the real dialogs.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavrix::ui {

// The application title: the task-bar name and the caption of every message box.
inline const QString kAppTitle = QStringLiteral("Tavrix");

// The room a window manager's title bar takes beside the caption, in pixels: the window's icon
// and the minimise, maximise and close buttons, with their margins.
inline constexpr int kTitleBarRoom = 160;

// The narrowest width of a box whose title bar shows `caption` whole: the caption in the bold
// title font (the application's, which the desktop shares) and the title bar's own room.
int CaptionFitWidth(const QString& caption);

class Prompts {
  public:
    virtual ~Prompts() = default;
    // A modal box with an OK button.
    virtual void Message(const QString& text) = 0;
    // The general error display: a modal box with the error's own text.
    virtual void Error(const QString& text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool YesNo(const QString& text) = 0;
    // A save dialog with the title, the proposed name and the filters ("Html files (*.htm)");
    // nothing when cancelled. `chosenFilter` brings the filter to select (0 = the first) and
    // takes back the one chosen. It does not ask about replacing a file: the caller does, once
    // it knows the file's final name. Within a run the dialog opens where the last one was
    // accepted, with the filter chosen there when the filters are the same.
    virtual std::optional<QString> SaveFileName(const QString& title, const QString& suggested,
                                                const QStringList& filters, int* chosenFilter) = 0;
    // Opens a file or a web page with the desktop's default program.
    virtual void Open(const QString& fileOrUrl) = 0;
};

// Message boxes captioned "Tavrix", the desktop's file dialog and its default programs.
class QtPrompts final : public Prompts {
  public:
    // The save dialog's first folder: the user's documents, or home when there are none.
    static QString FirstSaveFolder();

    void Message(const QString& text) override;
    void Error(const QString& text) override;
    bool YesNo(const QString& text) override;
    std::optional<QString> SaveFileName(const QString& title, const QString& suggested,
                                        const QStringList& filters, int* chosenFilter) override;
    void Open(const QString& fileOrUrl) override;

  private:
    QString saveFolder_;       // where the last save dialog was accepted
    QStringList saveFilters_;  // its filters
    QString saveFilter_;       // and the one chosen there
};

// Runs an event handler so that nothing it throws crosses the event loop: an unexpected error
// reaches the general error display and the program goes on.
void Guarded(Prompts& prompts, const std::function<void()>& handler);

}  // namespace tavrix::ui
