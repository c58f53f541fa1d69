#pragma once
// The main window's colours.

#include <QColor>

namespace tavrix::mainwindow {

inline const QColor kBrown(119, 95, 65);     // the values of the list, and the caption's shadow
inline const QColor kSilver(192, 192, 192);  // the list's grid lines

}  // namespace tavrix::mainwindow
