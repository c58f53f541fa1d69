#pragma once
// The names window: choose a personal name, read its origin and meaning.

#include <QDialog>
#include <QElapsedTimer>
#include <string>

class QComboBox;
class QKeyEvent;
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
    // Typing a name in Latin letters into the list chooses it, as `tavrix-cli names` finds it;
    // true when the key was such a letter. Cyrillic letters are left to the list's own search.
    bool TypeLatin(const QKeyEvent& key);

    std::string latinTyped_;      // the Latin letters typed so far, lower-case
    QElapsedTimer lastLatinKey_;  // a pause longer than the desktop's starts a new name
};

}  // namespace tavrix::names
