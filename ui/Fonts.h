#pragma once

#include <QFont>
#include <QSize>

class QDialog;
class QString;
class QWidget;

namespace tavrix::ui {

// The light grey every window of the program has.
void PaintWindowGrey(QWidget& window);

// The look every secondary window shares: a fixed size, a title bar with only the system menu
// and the close button, the grey ground and the window font.
void SetUpFixedDialog(QDialog& dialog, const QString& objectName, const QString& title, QSize size);

// "MS Sans Serif" at the given pixel height. Where that face is missing, a sans-serif with
// Cyrillic letters and similar widths stands in, so the windows keep their layout.
QFont WindowFont(int pixels = 11, bool bold = false);

}  // namespace tavrix::ui
