#include "about/AboutWindow.h"

#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/Product.h"
#include "ui/Accessibility.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"

namespace tavrix::about {
namespace {

// A line that starts with this many blanks or more is a heading.
constexpr int kHeadingIndent = 10;

// The text with its headings centred in `width` pixels of `metrics`' font: each heading's
// leading blanks are replaced by as many as come nearest to half the room left beside it.
QString CentreHeadings(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines = text.split(QLatin1Char('\n'));
    const double blank = metrics.horizontalAdvance(QLatin1Char(' '));
    for (QString& line : lines) {
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' ')) ++indent;
        if (indent < kHeadingIndent || indent == line.size()) continue;
        const QString heading = line.mid(indent).trimmed();
        const double room = width - metrics.horizontalAdvance(heading);
        const auto blanks = static_cast<qsizetype>(std::max(0.0, std::round(room / 2 / blank)));
        line = QString(blanks, QLatin1Char(' ')) + heading;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    ui::SetUpFixedDialog(*this, QStringLiteral("AboutForm"), QStringLiteral("Инфо"), {377, 290});

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 361, 74);
    ui::HideFromScreenReaders(*Bevel1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(12, 12, 353, 67);
    Image1->installEventFilter(this);
    Image1->setAccessibleName(QStringLiteral("Tavrix: името на програмата в сини букви"));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setGeometry(8, 88, 361, 169);
    Memo1->installEventFilter(this);
    Memo1->setAccessibleName(QStringLiteral("За програмата"));

    Label1 = new QLabel(
        QString::fromUtf8(core::kMakerName.data(), static_cast<qsizetype>(core::kMakerName.size())),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->adjustSize();
    Label1->move(8, 270);

    Button1 = new QPushButton(QStringLiteral("&ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(296, 264, 75, 21);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setDefault(true);
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    setTabOrder(Button1, Memo1);
    Button1->setFocus();
}

void TAboutForm::showEvent(QShowEvent* event) {
    // The banner and the text are put in at the first showing, not at the program's start; they
    // are never reloaded, so the text keeps the scroll position the user left.
    if (Memo1->document()->isEmpty()) {
        ui::ShowPicture(*Image1, QStringLiteral("banner"));
        // The headings are centred for the font the text is really shown in.
        const double width = Memo1->viewport()->width() - 2 * Memo1->document()->documentMargin();
        Memo1->setPlainText(CentreHeadings(ui::EmbeddedText(QStringLiteral("about.txt")),
                                           QFontMetricsF(Memo1->font()), width));
    }
    QDialog::showEvent(event);
}

void TAboutForm::Button1Click() {
    close();
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tavrix::about
