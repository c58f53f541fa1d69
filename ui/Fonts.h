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
// and the close button, the grey ground and the window font; centred on its parent at every
// showing.
void SetUpFixedDialog(QDialog& dialog, const QString& objectName, const QString& title, QSize size);

// "MS Sans Serif" at the given pixel height. Where that face is missing, a sans-serif with
// Cyrillic letters and similar widths stands in, so the windows keep their layout.
QFont WindowFont(int pixels = 11, bool bold = false);

// The window font for text in fixed columns, such as the result list's rows of up to 66
// characters. The stand-in face is a little wider than the old one, so it is set a little
// tighter there: the longest row fits its column and the longest label stays clear of the
// column line.
QFont ColumnFont(int pixels = 11);

}  // namespace tavrix::ui
