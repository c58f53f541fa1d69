#pragma once
// The About window, "Инфо": a banner and the description of the program.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavrix::about {

class TAboutForm : public QDialog {
  public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QPushButton* Button1;

    void Button1Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

}  // namespace tavrix::about
