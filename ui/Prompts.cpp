#include "ui/Prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <exception>

namespace tavrix::ui {

void QtPrompts::Message(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kAppTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void QtPrompts::Error(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kAppTitle, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool QtPrompts::YesNo(const QString& text) {
    QMessageBox box(QMessageBox::Question, kAppTitle, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompts::FirstSaveFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

std::optional<QString> QtPrompts::SaveFileName(const QString& title, const QString& suggested,
                                               const QStringList& filters, int* chosenFilter) {
    const QString folder = saveFolder_.isEmpty() ? FirstSaveFolder() : saveFolder_;
    QFileDialog dialog(QApplication::activeWindow(), title, QDir(folder).filePath(suggested));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog, so it speaks the program's language wherever it runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    if (filters == saveFilters_ && filters.contains(saveFilter_))
        dialog.selectNameFilter(saveFilter_);
    else if (chosenFilter && *chosenFilter >= 0 && *chosenFilter < filters.size())
        dialog.selectNameFilter(filters[*chosenFilter]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    saveFolder_ = QFileInfo(chosen).absolutePath();
    saveFilters_ = filters;
    saveFilter_ = dialog.selectedNameFilter();
    if (chosenFilter) *chosenFilter = static_cast<int>(filters.indexOf(saveFilter_));
    return chosen;
}

void QtPrompts::Open(const QString& fileOrUrl) {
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
