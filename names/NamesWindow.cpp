#include "names/NamesWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTextEdit>

#include "names/NameSearch.h"
#include "names/NamesDictionary.h"
#include "ui/Fonts.h"

namespace tavrix::names {
namespace {

// The application's style, with drop-down lists that drop a list of their visible count.
class ListDropDownStyle final : public QProxyStyle {
  public:
    explicit ListDropDownStyle(QObject* owner) { setParent(owner); }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

}  // namespace

TNameForm::TNameForm(QWidget* parent) : QDialog(parent) {
    ui::SetUpFixedDialog(*this, QStringLiteral("NameForm"), QStringLiteral("Имена"), {176, 177});

    Label1 = new QLabel(QStringLiteral("Име:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->adjustSize();
    Label1->move(8, 8);

    ComboBox1 = new QComboBox(this);  // choose only: not editable
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 24, 161, 21);
    ComboBox1->setMaxVisibleItems(16);
    // Some styles drop a list down as a menu as tall as the screen and ignore that count.
    ComboBox1->setStyle(new ListDropDownStyle(ComboBox1));
    ComboBox1->installEventFilter(this);

    Label2 = new QLabel(QStringLiteral("Произход/Значение:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->adjustSize();
    Label2->move(8, 56);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 72, 161, 97);
    Memo1->setReadOnly(true);
    Memo1->setAcceptRichText(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->installEventFilter(this);

    // What screen readers call the list and the text: their labels.
    ComboBox1->setAccessibleName(QStringLiteral("Име"));
    ComboBox1->view()->setAccessibleName(QStringLiteral("Имена"));  // its dropped-down list
    Label1->setBuddy(ComboBox1);  // on Linux a drop-down list is named by its label
    Memo1->setAccessibleName(QStringLiteral("Произход/Значение"));
    setTabOrder(ComboBox1, Memo1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    FormCreate();
}

void TNameForm::FormCreate() {
    // The 1761 names go into the list when the window is first shown, so they cost the
    // program's start nothing; nothing is selected and the meaning is empty until then.
    ComboBox1->clear();
    Memo1->clear();
}

void TNameForm::FillList() {
    if (ComboBox1->count() > 0) return;
    QStringList names;
    names.reserve(static_cast<qsizetype>(NamesDictionarySize()));
    for (std::size_t i = 0; i < NamesDictionarySize(); ++i) {
        const auto name = NamesDictionary(i).name;
        names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    // The list's items are all one height, which spares measuring 1761 of them.
    if (auto* view = qobject_cast<QListView*>(ComboBox1->view())) view->setUniformItemSizes(true);
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(-1);
}

void TNameForm::showEvent(QShowEvent* event) {
    FillList();
    QDialog::showEvent(event);
}

void TNameForm::ComboBox1Change() {
    const int index = ComboBox1->currentIndex();
    if (index < 0) {
        Memo1->clear();
        return;
    }
    // By position, never by name: a name that stands twice shows its own meaning.
    const auto meaning = NamesDictionary(static_cast<std::size_t>(index)).meaning;
    Memo1->setPlainText(QString::fromUtf8(meaning.data(), static_cast<qsizetype>(meaning.size())));
    Memo1->selectAll();
    Memo1->setAlignment(Qt::AlignHCenter);
    QTextCursor cursor = Memo1->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    Memo1->setTextCursor(cursor);
}

bool TNameForm::TypeLatin(const QKeyEvent& key) {
    const QString text = key.text();
    if (text.size() != 1 || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const char16_t c = text.front().unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    if (!letter && !(c == u'-' && !latinTyped_.empty())) return false;
    if (!lastLatinKey_.isValid() || lastLatinKey_.elapsed() > QApplication::keyboardInputInterval())
        latinTyped_.clear();
    lastLatinKey_.start();
    latinTyped_ += static_cast<char>(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c);
    // Whole names, as the command line finds them: "iva" chooses ИВА, "ivan" then ИВАН.
    FillList();
    const auto found = FindNames(latinTyped_);
    if (!found.empty()) ComboBox1->setCurrentIndex(static_cast<int>(found.front()));
    return true;
}

bool TNameForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (watched == ComboBox1 && TypeLatin(key)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavrix::names
