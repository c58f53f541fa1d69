#pragma once
// The generator window: a birth date, a region and a sex in; every valid number for them out.

#include <QDialog>
#include <functional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tavrix::core {
class DateSettingsSource;
}
namespace tavrix::ui {
class Prompts;
}

namespace tavrix::generator {

class TGenForm : public QDialog {
  public:
    // `putNumber` hands a double-clicked number to the main window's number field.
    TGenForm(ui::Prompts& prompts, const core::DateSettingsSource& dateSettings,
             std::function<void(const QString&)> putNumber, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* ComboBox1;
    QPushButton* Button1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QPlainTextEdit* Memo1;

    void Button1Click();
    void Memo1MouseMove();
    void Memo1DblClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    // The stepping keys of a date field; false when the key is not one of them.
    bool StepKey(QLineEdit* field, int key);
    // The list's keys: the arrows, Page Up/Down, Home and End select a number whole (the
    // keyboard's place), Enter hands it to the main window as a double click does, Ctrl+C copies
    // it. False for any other key.
    bool NumberKey(const QKeyEvent& event);
    // Selects the number on that line (kept within the list), scrolled into view.
    void SelectNumber(int line);

    ui::Prompts& prompts_;
    const core::DateSettingsSource& dateSettings_;
    std::function<void(const QString&)> putNumber_;
};

}  // namespace tavrix::generator
