#pragma once

class QDialog;

namespace tavrix::ui {

// Every time the dialog is shown, its client area is centred on its parent window's (kept on
// the parent's screen), whether or not the window system has told its frame yet.
void CentreOnParentAtEveryShowing(QDialog& dialog);

}  // namespace tavrix::ui
