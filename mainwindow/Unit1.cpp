#include "mainwindow/Unit1.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTime>
#include <QWindow>
#include <array>

#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "core/Product.h"
#include "mainwindow/ProfileComposer.h"
#include "report/Report.h"
#include "shell/Fonts.h"
#include "shell/Pictures.h"
#include "shell/Prompts.h"

namespace tavrix::mainwindow {

namespace {

const QColor kBrown(119, 95, 65);  // 4284279
const QColor kSilver(192, 192, 192);
constexpr int kDesignWidth = 692;
constexpr int kDesignHeight = 361;
constexpr int kLabelColumn = 105;
constexpr int kRowHeight = 16;
constexpr int kIconItemHeight = 95;
constexpr int kLinkStripTop = 310;  // the picture's bottom strip, below this y, is the link

const QString kScreenTooNarrow =
    QStringLiteral("Минимална разделителна способност на екрана трябва да е 800x600!\n");

// The image list, in its fixed order: the signs' drawings, their glyphs, a blank, the male and
// female symbols, and the logo.
constexpr std::array<const char*, 28> kImageFiles{"sign-aries",
                                                  "sign-taurus",
                                                  "sign-gemini",
                                                  "sign-cancer",
                                                  "sign-leo",
                                                  "sign-virgo",
                                                  "sign-libra",
                                                  "sign-scorpio",
                                                  "sign-sagittarius",
                                                  "sign-capricorn",
                                                  "sign-aquarius",
                                                  "sign-pisces",
                                                  "glyph-aries",
                                                  "glyph-taurus",
                                                  "glyph-gemini",
                                                  "glyph-cancer",
                                                  "glyph-leo",
                                                  "glyph-virgo",
                                                  "glyph-libra",
                                                  "glyph-scorpio",
                                                  "glyph-sagittarius",
                                                  "glyph-capricorn",
                                                  "glyph-aquarius",
                                                  "glyph-pisces",
                                                  "blank",
                                                  "male",
                                                  "female",
                                                  "logo"};

// A list item delegate that only paints and measures, through the window's handlers.
class OwnerDraw final : public QStyledItemDelegate {
  public:
    using Draw = std::function<void(QPainter&, int, const QRect&, bool)>;
    using Measure = std::function<int(int)>;
    OwnerDraw(Draw draw, Measure measure, QObject* parent)
        : QStyledItemDelegate(parent), draw_(std::move(draw)), measure_(std::move(measure)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        draw_(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.rect.width(), measure_(index.row())};
    }

  private:
    Draw draw_;
    Measure measure_;
};

}  // namespace

// The decorative picture, which passes its mouse to the window's handlers.
class PictureLabel final : public QLabel {
  public:
    std::function<void(int, int)> onMove;
    std::function<void(Qt::MouseButton, int, int)> onDown;
    using QLabel::QLabel;

  protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        if (onMove) onMove(e->position().toPoint().x(), e->position().toPoint().y());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (onDown) onDown(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
    }
};

TZodForm::TZodForm(const Services& services, QWidget* parent)
    : QWidget(parent), services_(services), images_(kImageFiles.size()) {
    setObjectName(QStringLiteral("ZodForm"));
    setWindowTitle(QStringLiteral("Tavrix 1.5 Final"));
    // A fixed single border: system menu and minimise button, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(kDesignWidth, kDesignHeight);
    shell::PaintWindowGrey(*this);
    setFont(shell::WindowFont(11));
    setMouseTracking(true);

    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    Label1 = new QLabel(QStringLiteral("ЕГН:"), this);
    named(Label1, "Label1");
    Label1->setFont(shell::WindowFont(21, true));
    Label1->adjustSize();
    Label1->move(24, 8);
    Label2 = new QLabel(QStringLiteral("ЕГН:"), this);
    named(Label2, "Label2");
    Label2->setFont(shell::WindowFont(21, true));
    {
        QPalette p = Label2->palette();
        p.setColor(QPalette::WindowText, kBrown);
        Label2->setPalette(p);
    }
    Label2->adjustSize();
    Label2->move(22, 6);

    MaskEdit1 = new QLineEdit(this);
    named(MaskEdit1, "MaskEdit1");
    MaskEdit1->setInputMask(QStringLiteral("0000000000; "));
    MaskEdit1->setFont(shell::WindowFont(11, true));
    MaskEdit1->setToolTip(QStringLiteral("Обхват: от 1800 г. до 2200 г."));
    MaskEdit1->setGeometry(79, 9, 89, 21);

    Label3 = new QLabel(QStringLiteral("обхват:  1800 г. до 2200 г."), this);
    named(Label3, "Label3");
    Label3->adjustSize();
    Label3->move(176, 12);

    auto button = [&](const char* name, const QString& caption, const QString& hint, QRect r) {
        auto* b = new QPushButton(caption, this);
        named(b, name);
        b->setToolTip(hint);
        b->setCursor(Qt::PointingHandCursor);
        b->setGeometry(r);
        return b;
    };
    Button2 = button("Button2", QStringLiteral("&Запиши ..."), QStringLiteral("Запази във файл"),
                     {317, 8, 65, 21});
    Button3 = button("Button3", QStringLiteral("&Генератор"), QStringLiteral("Генератор на ЕГН-та"),
                     {392, 8, 62, 21});
    Button4 = button("Button4", QStringLiteral("&Имена"), QStringLiteral("Значението на имената"),
                     {464, 8, 62, 21});
    Button1 = button("Button1", QStringLiteral("&Инфо"), QStringLiteral("Информация за програмата"),
                     {536, 8, 62, 21});

    Bevel2 = new QFrame(this);
    named(Bevel2, "Bevel2");
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setGeometry(6, 38, 592, 318);

    Header1 = new QHeaderView(Qt::Horizontal, this);
    named(Header1, "Header1");
    auto* sections = new QStandardItemModel(0, 3, Header1);
    sections->setHorizontalHeaderLabels({QString(), QString(), QString()});  // no captions
    Header1->setModel(sections);
    Header1->setSectionResizeMode(QHeaderView::Fixed);
    Header1->setStretchLastSection(true);
    Header1->setMinimumSectionSize(1);
    Header1->setFrameShape(QFrame::NoFrame);
    Header1->setGeometry(8, 40, 588, 15);

    auto list = [&](const char* name, QRect r) {
        auto* l = new QListWidget(this);
        named(l, name);
        l->setFrameShape(QFrame::NoFrame);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setFont(shell::WindowFont(11));
        l->setUniformItemSizes(true);
        QPalette p = l->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Base, Qt::white);
        l->setPalette(p);
        l->setGeometry(r);
        return l;
    };
    ListBox2 = list("ListBox2", {8, 55, 70, 299});
    ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ListBox2->setEnabled(false);
    ListBox2->setCursor(Qt::PointingHandCursor);
    ListBox2->setFocusPolicy(Qt::NoFocus);
    ListBox2->setItemDelegate(new OwnerDraw(
        [this](QPainter& c, int i, const QRect& r, bool) { ListBox2DrawItem(c, i, r); },
        [this](int i) { return ListBox2MeasureItem(i); }, ListBox2));

    ListBox1 = list("ListBox1", {78, 55, 517, 299});
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setItemDelegate(new OwnerDraw(
        [this](QPainter& c, int i, const QRect& r, bool s) { ListBox1DrawItem(c, i, r, s); },
        [this](int i) { return ListBox1MeasureItem(i); }, ListBox1));
    ListBox1->viewport()->setMouseTracking(true);

    Bevel1 = new QFrame(this);
    named(Bevel1, "Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setGeometry(605, 8, 81, 348);

    Image1 = new PictureLabel(this);
    named(Image1, "Image1");
    Image1->setGeometry(607, 10, 76, 343);
    shell::ShowPicture(*Image1, QStringLiteral("side-picture"));
    Image1->setMouseTracking(true);
    Image1->onMove = [this](int x, int y) { Guarded([&] { Image1MouseMove(x, y); }); };
    Image1->onDown = [this](Qt::MouseButton b, int x, int y) {
        Guarded([&] { Image1MouseDown(b, x, y); });
    };

    setTabOrder(ListBox2, Header1);
    setTabOrder(Header1, ListBox1);
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, MaskEdit1);
    setTabOrder(MaskEdit1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);

    for (QObject* o : std::initializer_list<QObject*>{MaskEdit1, ListBox1, Button1, Button2,
                                                      Button3, Button4, ListBox1->viewport()})
        o->installEventFilter(this);

    connect(MaskEdit1, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { MaskEdit1Change(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });
    connect(Header1, &QHeaderView::sectionResized, this, [this] { Header1Sizing(); });

    FormCreate();
    FormResize();
    MaskEdit1->setFocus();
}

TZodForm::~TZodForm() = default;

void TZodForm::Guarded(const std::function<void()>& handler) {
    shell::Guarded(services_.prompts, handler);
}

void TZodForm::FormCreate() {
    if (services_.screenWidth && services_.screenWidth() < 800) {
        services_.prompts.Message(kScreenTooNarrow);
        // Creation completes; the program ends as soon as its event loop starts.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
    ValidNumberShown = false;
    ListBox1->clear();
    CurrentSign = 0;
}

const QPixmap& TZodForm::ImageList1(int index, qreal devicePixelRatio) {
    if (devicePixelRatio != imagesRatio_) {  // another screen: render them afresh
        images_.assign(images_.size(), std::nullopt);
        imagesRatio_ = devicePixelRatio;
    }
    const auto i = static_cast<std::size_t>(index >= 0 && index < static_cast<int>(images_.size())
                                                ? index
                                                : 24);  // anything else draws the blank
    if (!images_[i])
        images_[i] = shell::Picture(QString::fromLatin1(kImageFiles[i]), devicePixelRatio);
    return *images_[i];
}

void TZodForm::MaskEdit1Change() {
    const std::string text = MaskEdit1->displayText().toStdString();
    // Fewer than ten digits, or a digit deleted from the middle: nothing happens.
    if (!core::IsCompleteNumber(text)) return;
    const auto number = core::TrimBlanks(text);
    if (number == kAllSignsCode) {
        MaskEdit1->setText(QString());
        ResetResults();
        ShowAllSigns();
        return;
    }
    if (core::IsValidCivilNumber(number)) {
        ValidNumberShown = true;
        ListBox2->viewport()->update();
        ComposeProfile();
        return;
    }
    services_.prompts.Message(
        QString::fromUtf8(core::kBadCheckDigitMessage.data(),
                          static_cast<qsizetype>(core::kBadCheckDigitMessage.size())));
    ResetResults();
}

void TZodForm::ResetResults() {
    ValidNumberShown = false;
    iconsCurrent_ = false;
    ListBox1->clear();
    ListBox2->viewport()->update();
}

void TZodForm::ShowRows(const ResultRows& rows) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const auto row : rows)
        items.append(QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size())));
    ListBox1->setUpdatesEnabled(false);
    ListBox1->clear();
    ListBox1->addItems(items);
    ListBox1->setUpdatesEnabled(true);
}

bool TZodForm::StoppedByRefusal(core::DecodedPerson::Outcome outcome, const std::string& message) {
    using Outcome = core::DecodedPerson::Outcome;
    if (outcome == Outcome::Refused) services_.prompts.Message(QString::fromStdString(message));
    if (outcome != Outcome::Refused && outcome != Outcome::NoDateSettings) return false;
    ResetResults();
    return true;
}

void TZodForm::ComposeProfile() {
    iconsCurrent_ = false;
    const std::string number(core::TrimBlanks(MaskEdit1->displayText().toStdString()));
    const Profile profile =
        mainwindow::ComposeProfile(number, services_.clock, services_.dateSettings);
    if (StoppedByRefusal(profile.outcome, profile.message)) return;
    BirthDay = profile.birth.day;
    BirthMonth = profile.birth.month;
    BirthYear = profile.birth.year;
    if (profile.sex) CurrentSex = *profile.sex;
    if (profile.sign) CurrentSign = *profile.sign;
    ShowRows(profile.rows);
    if (profile.outcome == ProfileOutcome::NoSuchDate) {
        ListBox2->viewport()->update();
        services_.prompts.Error(QString::fromStdString(profile.message));
        return;
    }
    iconsCurrent_ = true;
    ListBox2->viewport()->update();
    PastLifeToReport = false;
}

void TZodForm::ShowAllSigns() {
    services_.prompts.Message(QString::fromUtf8(kAllSignsMessage.data(),
                                                static_cast<qsizetype>(kAllSignsMessage.size())));
    ShowRows(AllSignsRows());
}

void TZodForm::Button1Click() {
    if (windows_.about) windows_.about->exec();
}

void TZodForm::Button2Click() {
    const std::string text = MaskEdit1->displayText().toStdString();
    // A number with a blank inside is incomplete here too: nothing to save.
    if (!core::IsCompleteNumber(text) || !core::IsValidCivilNumber(core::TrimBlanks(text))) {
        services_.prompts.Message(
            QStringLiteral("Напиши валидно ЕГН за да има какво да запиша ..."));
        return;
    }
    const std::string number(core::TrimBlanks(text));
    int filter = 0;
    const auto chosen = services_.prompts.SaveFileName(
        QStringLiteral("Запиши във файл ..."), QString::fromStdString(number),
        {QStringLiteral("Html files (*.html *.htm)"), QStringLiteral("Text files (*.txt)"),
         QStringLiteral("All files (*)")},
        &filter);
    if (!chosen) return;
    PastLifeToReport = true;
    const bool html = filter == 0;
    const QString path = *chosen + (html ? QStringLiteral(".htm") : QStringLiteral(".txt"));
    // The dialog could only ask about the name before its extension: ask about the file that
    // would really be replaced.
    if (QFileInfo::exists(path) &&
        !services_.prompts.YesNo(QStringLiteral("Файлът %1 вече съществува.\nДа го заменя ли?")
                                     .arg(QDir::toNativeSeparators(path))))
        return;

    const core::DateTime now = services_.clock.Now();
    const auto settings = services_.dateSettings.Read();
    const auto result =
        report::ReportValuesOf(number, services_.clock, settings ? &*settings : nullptr);
    if (StoppedByRefusal(result.outcome, result.message)) return;
    if (result.outcome == core::DecodedPerson::Outcome::NoSuchDate) {
        services_.prompts.Error(QString::fromStdString(result.message));
        return;
    }
    // Writing a report decodes the number as typing it does.
    const auto& v = result.values;
    BirthDay = v.birth.day;
    BirthMonth = v.birth.month;
    BirthYear = v.birth.year;
    CurrentSex = v.sexIndex;
    CurrentSign = v.signIndex;
    ListBox2->viewport()->update();

    const QLocale locale = QLocale::system();
    const QDate date(now.date.year, now.date.month, now.date.day);
    const QTime time(now.hour, now.minute, now.second);
    const std::string nowText = (locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') +
                                 locale.toString(time, QLocale::LongFormat))
                                    .toStdString();
    const auto bytes = report::ReportFileBytes(html ? report::WriteHtmlReport(v, nowText)
                                                    : report::WriteTextReport(v, nowText));
    if (!bytes.ok()) {
        services_.prompts.Error(QString::fromStdString(bytes.error));
        return;
    }
    // Written whole or not at all: a failed save leaves any old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.bytes.data(), static_cast<qint64>(bytes.bytes.size())) !=
            static_cast<qint64>(bytes.bytes.size()) ||
        !file.commit()) {
        services_.prompts.Error(QStringLiteral("Файлът %1 не може да бъде записан: %2")
                                    .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    if (services_.prompts.YesNo(QStringLiteral("Да отворя ли файла?")))
        services_.prompts.Open(path);
}

void TZodForm::Button3Click() {
    if (windows_.generator) windows_.generator->exec();
}

void TZodForm::Button4Click() {
    if (windows_.names) windows_.names->exec();
}

int TZodForm::ListBox1MeasureItem(int) const {
    return kRowHeight;
}

void TZodForm::ListBox1DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) {
    const QListWidgetItem* item = ListBox1->item(index);
    if (!item) return;
    const QString text = item->text();
    const auto bar = text.indexOf(QLatin1Char('|'));
    const QString label = bar < 0 ? text : text.left(bar);
    const QString value = bar < 0 ? QString() : text.mid(bar + 1);

    const QColor fill = selected ? ListBox1->palette().color(QPalette::Highlight)
                                 : ListBox1->palette().color(QPalette::Base);
    canvas.fillRect(rect, fill);

    // Edges as the old canvas counts them: Right and Bottom lie just outside the rectangle.
    const int left = rect.left(), top = rect.top();
    const int right = rect.left() + rect.width(), bottom = rect.top() + rect.height();
    const int w = Header1->sectionSize(1);
    canvas.setPen(QPen(kSilver, 1));
    canvas.drawLine(left, bottom - 1, right - 1, bottom - 1);
    canvas.drawLine(left, top, left, bottom - 1);
    canvas.drawLine(left + w, top, left + w, bottom - 1);

    // Texts on an opaque ground of the fill colour, not clipped to their columns.
    canvas.setFont(shell::WindowFont(11));
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(fill);
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    canvas.setPen(Qt::black);
    if (!label.isEmpty()) canvas.drawText(QRect(left + 2, top + 1, 4000, kRowHeight), flags, label);
    canvas.setPen(kBrown);
    if (!value.isEmpty())
        canvas.drawText(QRect(left + w + 2, top + 1, 4000, kRowHeight), flags, value);
}

int TZodForm::ListBox2MeasureItem(int) const {
    return kIconItemHeight;
}

void TZodForm::ListBox2DrawItem(QPainter& canvas, int index, const QRect& rect) {
    const QColor base = ListBox2->palette().color(QPalette::Base);
    canvas.fillRect(rect, base);
    if (!ValidNumberShown || !iconsCurrent_) return;
    int image = -1;
    if (index == 0) image = CurrentSign;
    if (index == 1) image = CurrentSign + 12;
    if (index == 2) image = CurrentSex + 25;
    if (image < 0) return;
    const QPixmap& picture = ImageList1(image, canvas.device()->devicePixelRatio());
    const int right = rect.left() + rect.width();
    const int width = qRound(picture.deviceIndependentSize().width());  // in logical pixels
    const int x = rect.left() + right / 2 - width / 2;
    canvas.drawPixmap(x, rect.top() + 35, picture);
}

void TZodForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TZodForm::FormResize() {
    // Anchors: the list area stretches with the width; the buttons and the picture keep their
    // distance from the right edge.
    const int grow = width() - kDesignWidth;
    Bevel2->setGeometry(6, 38, 592 + grow, 318);
    Header1->setGeometry(8, 40, 588 + grow, 15);
    ListBox1->setGeometry(78, 55, 517 + grow, 299);
    Bevel1->move(605 + grow, 8);
    Image1->move(607 + grow, 10);
    Button2->move(317 + grow, 8);
    Button3->move(392 + grow, 8);
    Button4->move(464 + grow, 8);
    Button1->move(536 + grow, 8);

    Header1->resizeSection(0, ListBox2->width());
    Header1->resizeSection(1, kLabelColumn);
    ListBox1->viewport()->update();
}

void TZodForm::Header1Sizing() {
    if (Header1->sectionSize(1) < kLabelColumn) Header1->resizeSection(1, kLabelColumn);
    if (Header1->sectionSize(0) != ListBox2->width()) Header1->resizeSection(0, ListBox2->width());
    ListBox1->viewport()->update();
}

void TZodForm::ClearSelection() {
    ListBox1->clearSelection();
    ListBox1->setCurrentRow(-1);
}

void TZodForm::mouseMoveEvent(QMouseEvent* event) {
    ClearSelection();
    setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool TZodForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) close();
            ClearSelection();
            break;
        case QEvent::KeyRelease:
            if (watched == ListBox1) ClearSelection();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            if (watched == ListBox1->viewport()) ClearSelection();
            break;
        case QEvent::MouseMove:
            if (watched == ListBox1->viewport()) {
                ClearSelection();
                setCursor(Qt::ArrowCursor);
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);  // nothing is consumed
}

void TZodForm::Image1MouseMove(int, int y) {
    Image1->setCursor(y > kLinkStripTop ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TZodForm::Image1MouseDown(Qt::MouseButton button, int, int y) {
    if (button == Qt::LeftButton) {
        if (y > kLinkStripTop) {
            services_.prompts.Open(QString::fromLatin1(
                core::kMakerHomePage.data(), static_cast<qsizetype>(core::kMakerHomePage.size())));
        } else if (y < kLinkStripTop) {
            if (QWindow* handle = windowHandle()) handle->startSystemMove();
        }
    } else if (button == Qt::RightButton || button == Qt::MiddleButton) {
        Button1Click();
    }
}

}  // namespace tavrix::mainwindow
