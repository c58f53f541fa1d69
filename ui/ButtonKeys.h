#pragma once
// Keys on buttons as Windows users expect them.

#include <initializer_list>

class QAbstractButton;

namespace tavrix::ui {

// Enter (either key) on the focused button presses it, as Space does.
void PressOnEnter(QAbstractButton& button);

// For buttons whose captions share an accelerator letter ("&Имена", "&Инфо"): each press of it
// presses the next such button in the window's tab order, counted from the focus, instead of
// only moving the focus between them. Buttons with a letter of their own keep the usual
// behaviour.
void ShareAccelerators(std::initializer_list<QAbstractButton*> buttons);

}  // namespace tavrix::ui
