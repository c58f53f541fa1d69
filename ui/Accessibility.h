#pragma once
// What screen readers are told beyond what Qt tells them: the program's windows as windows and
// dialogs, purely decorative widgets left out, and an announcer for news the focus does not
// move to.

#include <QWidget>

class QString;

namespace tavrix::ui {

// Puts the program's own accessible interfaces before Qt's. Call it once the QApplication
// exists and before the windows are made: an interface Qt has made for a window is kept.
void InstallAccessibility();

// Leaves a purely decorative widget (a bevel, a shadow, a header without captions) out of its
// window's children as screen readers see them. The widget must be a direct child of a window.
void HideFromScreenReaders(QWidget& widget);

// An invisible notification: each text it announces is read out by screen readers without
// moving the focus (the role "notification", shown anew with the text as its name).
class Announcer final : public QWidget {
  public:
    explicit Announcer(QWidget* parent);
    void Announce(const QString& text);
    // The last text announced.
    QString Text() const { return accessibleName(); }
};

}  // namespace tavrix::ui
