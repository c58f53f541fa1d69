#include "ui/Fonts.h"

#include <QColor>
#include <QDialog>
#include <QFontInfo>
#include <QPalette>
#include <QStringList>

#include "ui/Accessibility.h"
#include "ui/Placement.h"

namespace tavrix::ui {

QFont WindowFont(int pixels, bool bold) {
    static const bool substituted = [] {
        // The condensed face is closest to the old bitmap font's widths.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("DejaVu Sans Condensed"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont ColumnFont(int pixels) {
    QFont font = WindowFont(pixels);
    if (QFontInfo(font).family() != font.family())
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.3 * pixels / 11.0);
    return font;
}

void PaintWindowGrey(QWidget& window) {
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(222, 222, 222));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
}

void SetUpFixedDialog(QDialog& dialog, const QString& objectName, const QString& title,
                      QSize size) {
    InstallAccessibility();  // before the dialog's own interface is ever asked for
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(size);
    PaintWindowGrey(dialog);
    dialog.setFont(WindowFont());
    CentreOnParentAtEveryShowing(dialog);
}

}  // namespace tavrix::ui
