/*
 * Backs Prompts with Qt dialogs and desktop services. Every message box goes through Ask, which
 * captions it with kAppTitle, parents it to the active window and widens it so its caption fits. A
 * QtPrompts object remembers the folder and filter of the last accepted save dialog between calls.
 * Guarded turns anything a handler throws into an Error call.
 */
#include "ui/Prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QUrl>
#include <exception>

namespace tavrix::ui {
namespace {

// A box sizes itself to its text, and a window manager cuts a caption that does not fit beside
// its buttons ("Ta...x"): a short box is widened to its caption. QMessageBox fixes its own size
// from its layout, so the width goes in as a spacer under the rest.
void FitCaption(QMessageBox& box) {
    // A box whose layout is not a grid keeps its own width.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    // The spacer sits inside the layout's margins, so they come off: a caption measuring 40 px
    // needs 200, and margins of 10 and 10 leave a 180 px spacer.
    const int width = CaptionFitWidth(box.windowTitle()) - margins.left() - margins.right();
    // Zero height in a new bottom row spanning every column, so only the width changes.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int Ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons) {
    // The active window may be null, which leaves the box without a parent.
    QMessageBox box(icon, kAppTitle, text, buttons, QApplication::activeWindow());
    FitCaption(box);
    return box.exec();
}

}  // namespace

int CaptionFitWidth(const QString& caption) {
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
}

void QtPrompts::Message(const QString& text) {
    Ask(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtPrompts::Error(const QString& text) {
    Ask(QMessageBox::Critical, text, QMessageBox::Ok);
}

bool QtPrompts::YesNo(const QString& text) {
    return Ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString QtPrompts::FirstSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be empty or name a folder that does not exist.
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<QString> QtPrompts::SaveFileName(const QString& title, const QString& suggested,
                                               const QStringList& filters, int* chosenFilter) {
    // Empty until a dialog has been accepted in this object.
    const QString folder = saveFolder_.isEmpty() ? FirstSaveFolder() : saveFolder_;
    QFileDialog dialog(QApplication::activeWindow(), title, QDir(folder).filePath(suggested));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog, so it speaks the program's language wherever it runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Replacing a file is the caller's question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    // The remembered filter wins only for the same filter list; otherwise the caller's index, if
    // it is in range.
    if (filters == saveFilters_ && filters.contains(saveFilter_))
        dialog.selectNameFilter(saveFilter_);
    else if (chosenFilter && *chosenFilter >= 0 && *chosenFilter < filters.size())
        dialog.selectNameFilter(filters[*chosenFilter]);
    // A cancelled dialog leaves the remembered folder and filter unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    saveFolder_ = QFileInfo(chosen).absolutePath();
    saveFilters_ = filters;
    saveFilter_ = dialog.selectedNameFilter();
    // indexOf gives -1 if the selected filter is not in the list.
    if (chosenFilter) *chosenFilter = static_cast<int>(filters.indexOf(saveFilter_));
    return chosen;
}

void QtPrompts::Open(const QString& fileOrUrl) {
    // Text containing "://" is taken as a URL; anything else is a local path.
    const QUrl url = fileOrUrl.contains(QStringLiteral("://")) ? QUrl(fileOrUrl)
                                                               : QUrl::fromLocalFile(fileOrUrl);
    QDesktopServices::openUrl(url);
}

void Guarded(Prompts& prompts, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        prompts.Error(QString::fromUtf8(e.what()));
    } catch (...) {
        prompts.Error(QStringLiteral("Неочаквана грешка"));
    }
}

}  // namespace tavrix::ui
