#pragma once
// The program as the desktop knows it: its desktop entry and its icon.

class QIcon;
class QString;

namespace tavrix::ui {

// The desktop entry's id (its file name without ".desktop"), which also names the icon.
QString DesktopId();

// The icon named DesktopId() in the desktop's icon theme, so the windows show the one the
// desktop shows in its menu; where none is installed (a run from the build folder), the one
// embedded in the program.
QIcon ProgramIcon();

}  // namespace tavrix::ui
