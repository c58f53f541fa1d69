#pragma once
// The number field: ten digit positions under the input mask "0000000000; ", read through
// displayText(). It takes digits only, wherever they come from, and keeps the cursor where
// typing can go on.

#include <QLineEdit>

namespace tavrix::mainwindow {

class NumberField final : public QLineEdit {
  public:
    explicit NumberField(QWidget* parent = nullptr);

    // Puts the digits of `text` in as typing them would: a selection is replaced, and ten or more
    // digits replace the whole field. Everything but the digits is left out.
    void PasteDigits(const QString& text);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The position just after the last digit in the field; 0 when there is none.
    int EndOfDigits() const;
    void KeepCursorInReach();
};

}  // namespace tavrix::mainwindow
