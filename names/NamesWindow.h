#pragma once
// The names window: choose a personal name, read its origin and meaning.

#include <QDialog>

class QComboBox;
class QLabel;
class QTextEdit;

namespace tavrix::names {

class TNameForm : public QDialog {
  public:
    explicit TNameForm(QWidget* parent = nullptr);

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QTextEdit* Memo1;

    void ComboBox1Change();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FillList();
};

}  // namespace tavrix::names
