#include "generator/GeneratorWindow.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <array>

#include "core/CivilNumber.h"
#include "core/DateSettings.h"
#include "core/Integers.h"
#include "generator/Generation.h"
#include "ui/ButtonKeys.h"
#include "ui/Fonts.h"
#include "ui/Prompts.h"

namespace tavrix::generator {
namespace {

struct Steps {
    int upBelow, downAbove, pageUpBelow, pageDownAbove, pageStep;
};
constexpr Steps kDaySteps{31, 1, 28, 4, 4};
constexpr Steps kMonthSteps{12, 1, 8, 4, 4};
constexpr Steps kYearSteps{2099, 1901, 2090, 1910, 10};

// The list of numbers: a double click selects the number under the mouse, then tells.
class NumberList final : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void()> onDoubleClick;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        if (onDoubleClick) onDoubleClick();
    }
};

}  // namespace

TGenForm::TGenForm(ui::Prompts& prompts, const core::DateSettingsSource& dateSettings,
                   std::function<void(const QString&)> putNumber, QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      dateSettings_(dateSettings),
      putNumber_(std::move(putNumber)) {
    ui::SetUpFixedDialog(*this, QStringLiteral("GenForm"), QStringLiteral(" Генератор на ЕГН"),
                         {169, 263});

    auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->adjustSize();
        l->move(x, y);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Ден:"), 8, 8);
    Label2 = label("Label2", QStringLiteral("Месец:"), 56, 8);
    Label3 = label("Label3", QStringLiteral("Година:"), 104, 8);
    Label4 = label("Label4", QStringLiteral("Област:"), 8, 56);
    Label6 = label("Label6", QStringLiteral("Пол:"), 8, 104);

    const QFont bold = ui::WindowFont(11, true);
    auto control = [&](QWidget* w, const char* name, QRect r, const QString& hint) {
        w->setObjectName(QString::fromLatin1(name));
        w->setFont(bold);
        w->setCursor(Qt::PointingHandCursor);
        w->setGeometry(r);
        if (!hint.isEmpty()) w->setToolTip(hint);
        w->installEventFilter(this);
    };
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    control(Edit1, "Edit1", {8, 24, 41, 21}, QStringLiteral("1...31"));
    Edit2 = new QLineEdit(QStringLiteral("1"), this);
    control(Edit2, "Edit2", {56, 24, 41, 21}, QStringLiteral("1...12"));
    Edit3 = new QLineEdit(QStringLiteral("1990"), this);
    control(Edit3, "Edit3", {104, 24, 57, 21}, QStringLiteral("1901...2099"));
    // The date fields take digits only, however they are typed (Alt+letter too) or pasted.
    auto* digits =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* field : {Edit1, Edit2, Edit3}) field->setValidator(digits);
    ComboBox1 = new QComboBox(this);
    for (const auto& region : core::RegionTable)
        ComboBox1->addItem(
            QString::fromUtf8(region.name.data(), static_cast<qsizetype>(region.name.size())));
    control(ComboBox1, "ComboBox1", {8, 72, 153, 21}, {});
    Button1 = new QPushButton(QStringLiteral("Покажи"), this);
    control(Button1, "Button1", {8, 232, 153, 25}, QStringLiteral("Генерира ЕГН-та."));
    Button1->setAutoDefault(false);  // Enter in a field generates nothing
    RadioButton1 = new QRadioButton(QStringLiteral("мъж"), this);
    control(RadioButton1, "RadioButton1", {48, 104, 49, 17}, {});
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("жена"), this);
    control(RadioButton2, "RadioButton2", {104, 104, 49, 17}, {});
    auto* list = new NumberList(this);
    list->onDoubleClick = [this] { ui::Guarded(prompts_, [this] { Memo1DblClick(); }); };
    Memo1 = list;
    control(Memo1, "Memo1", {8, 128, 153, 97},
            QStringLiteral("Това са всички възможни комбинации на ЕГН-та"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->viewport()->setMouseTracking(true);
    Memo1->viewport()->installEventFilter(this);
    Memo1->viewport()->setCursor(Qt::PointingHandCursor);

    // What screen readers call the fields: the labels above them.
    Edit1->setAccessibleName(QStringLiteral("Ден"));
    Edit2->setAccessibleName(QStringLiteral("Месец"));
    Edit3->setAccessibleName(QStringLiteral("Година"));
    ComboBox1->setAccessibleName(QStringLiteral("Област"));
    ComboBox1->view()->setAccessibleName(QStringLiteral("Области"));  // its dropped-down list
    Label4->setBuddy(ComboBox1);  // on Linux a drop-down list is named by its label
    Memo1->setAccessibleName(QStringLiteral("Възможни ЕГН-та"));

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, ComboBox1);
    setTabOrder(ComboBox1, Button1);
    setTabOrder(Button1, RadioButton1);
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, Memo1);

    ui::PressOnEnter(*Button1);  // Enter on the focused button itself presses it
    connect(Button1, &QPushButton::clicked, this,
            [this] { ui::Guarded(prompts_, [this] { Button1Click(); }); });
    FormCreate();
}

void TGenForm::FormCreate() {
    ComboBox1->setCurrentIndex(2);
    ComboBox1->setToolTip(
        QStringLiteral("Указва мястото където е роден и/или където е издадено ЕГН-то."));
}

void TGenForm::Button1Click() {
    const GeneratorInput input{Edit1->text().toStdString(), Edit2->text().toStdString(),
                               Edit3->text().toStdString(), ComboBox1->currentIndex(),
                               RadioButton1->isChecked()};
    const auto result = GenerateNumbers(input, dateSettings_.Read());
    if (!result) {
        prompts_.Message(QString::fromStdString(result.refusal().message));
        return;
    }
    QStringList lines;
    for (const auto& number : result->numbers) lines.append(QString::fromStdString(number));
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->verticalScrollBar()->setValue(0);
    Edit1->setText(QString::fromStdString(result->dayText));
    Edit2->setText(QString::fromStdString(result->monthText));
}

void TGenForm::Memo1MouseMove() {
    const int lines = Memo1->toPlainText().isEmpty() ? 0 : Memo1->blockCount();
    Memo1->setToolTip(QStringLiteral("Това са всички (%1) възможни комбинации на ЕГН-та.\n"
                                     "Кликни два пъти за да копираш ЕГН-то във програмата.")
                          .arg(lines));
}

void TGenForm::SelectNumber(int line) {
    if (Memo1->toPlainText().isEmpty()) return;
    line = std::clamp(line, 0, Memo1->document()->blockCount() - 1);
    QTextCursor cursor(Memo1->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo1->setTextCursor(cursor);
    Memo1->ensureCursorVisible();
}

bool TGenForm::NumberKey(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Copy)) {
        if (Memo1->textCursor().hasSelection())
            QGuiApplication::clipboard()->setText(Memo1->textCursor().selectedText());
        return true;
    }
    const int line = Memo1->textCursor().blockNumber();
    const int page =
        std::max(1, Memo1->viewport()->height() / Memo1->fontMetrics().lineSpacing() - 1);
    switch (event.key()) {
        case Qt::Key_Up:
            SelectNumber(line - 1);
            return true;
        case Qt::Key_Down:
            SelectNumber(line + 1);
            return true;
        case Qt::Key_PageUp:
            SelectNumber(line - page);
            return true;
        case Qt::Key_PageDown:
            SelectNumber(line + page);
            return true;
        case Qt::Key_Home:
            SelectNumber(0);
            return true;
        case Qt::Key_End:
            SelectNumber(Memo1->document()->blockCount() - 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (Memo1->textCursor().hasSelection()) Memo1DblClick();
            return true;
        default:
            return false;
    }
}

void TGenForm::Memo1DblClick() {
    if (putNumber_) putNumber_(Memo1->textCursor().selectedText());
}

bool TGenForm::StepKey(QLineEdit* field, int key) {
    const Steps& s = field == Edit1 ? kDaySteps : field == Edit2 ? kMonthSteps : kYearSteps;
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp &&
        key != Qt::Key_PageDown)
        return false;
    const auto value = core::ReadWholeInteger(field->text().toStdString());
    if (!value) {
        prompts_.Error(QStringLiteral("'%1' is not a valid integer value").arg(field->text()));
        return true;
    }
    int v = *value;
    if (key == Qt::Key_Up && v < s.upBelow) v += 1;
    if (key == Qt::Key_Down && v > s.downAbove) v -= 1;
    if (key == Qt::Key_PageUp && v < s.pageUpBelow) v += s.pageStep;
    if (key == Qt::Key_PageDown && v > s.pageDownAbove) v -= s.pageStep;
    if (v != *value) field->setText(QString::number(v));
    return true;
}

bool TGenForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        if (watched == Memo1) {
            bool handled = false;
            ui::Guarded(prompts_, [&] { handled = NumberKey(*static_cast<QKeyEvent*>(event)); });
            if (handled) return true;
        }
        if (watched == Edit1 || watched == Edit2 || watched == Edit3) {
            // A printable key other than a digit (Alt+letter too) is refused before the field
            // can take it even for a moment, as the main window's number field does.
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            const QString text = keyEvent->text();
            const bool command = keyEvent->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
            if (!command && !text.isEmpty() && text.at(0).isPrint() &&
                !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'))
                return true;
            bool handled = false;
            ui::Guarded(prompts_,
                        [&] { handled = StepKey(static_cast<QLineEdit*>(watched), key); });
            return handled;
        }
    } else if (watched == Memo1->viewport() && event->type() == QEvent::MouseMove) {
        Memo1MouseMove();
    } else if (watched == Memo1 && event->type() == QEvent::FocusIn &&
               !Memo1->textCursor().hasSelection()) {
        // Coming in, the number at the cursor is the current one, marked.
        SelectNumber(Memo1->textCursor().blockNumber());
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavrix::generator
