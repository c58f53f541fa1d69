/*
 * Builds the main window, lays out its controls from a fixed design table, and turns the number
 * typed into the field into the result list, the sign and sex icons and a screen-reader
 * announcement. Typing reaches MaskEdit1Change, which hands the text to profile::EnterNumber;
 * depending on the outcome, ShowEntries fills rows_ and ShowPerson records the person in shown_,
 * or ShowRefusal empties them. shown_ is the state that the icon painter, the icons' accessible
 * names, the context menu, copying and the biorhythm chart all read, and it is empty whenever no
 * person is shown. Button2Click decodes the typed number again for a saved report and writes the
 * file whole or not at all. Most user handlers run through Guarded, and the constructor must
 * create every control before ConnectHandlers, FormCreate and FormResize touch them.
 */
#include "mainwindow/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>

#include "astro/SignTable.h"
#include "core/AtomicFile.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "core/Product.h"
#include "mainwindow/BiorhythmWindow.h"
#include "mainwindow/Colours.h"
#include "mainwindow/NumberField.h"
#include "mainwindow/ResultEntryModel.h"
#include "mainwindow/ResultListModel.h"
#include "mainwindow/ResultRowDelegate.h"
#include "profile/NumberEntry.h"
#include "profile/ProfileValues.h"
#include "report/DateTimeLine.h"
#include "report/Report.h"
#include "ui/Accessibility.h"
#include "ui/ButtonKeys.h"
#include "ui/Fonts.h"
#include "ui/Pictures.h"
#include "ui/Prompts.h"

namespace tavrix::mainwindow {

namespace {

// The window's fixed client size; FormResize measures any growth against this width, so the
// table's rectangles are exact at 692 x 361.
constexpr int kDesignWidth = 692;
constexpr int kDesignHeight = 361;
// Minimum width of the header's second section; Header1Sizing never lets it shrink below this, and
// the row delegate reads that section's width.
constexpr int kLabelColumn = 105;
// Height of each of the three icon rows; three rows take 285 pixels, which fits inside ListBox2's
// 299-pixel height in kLayout.
constexpr int kIconItemHeight = 95;
// Image1MouseMove and Image1MouseDown compare y strictly against this: above it means the link
// strip, below it means dragging, and exactly 310 does neither.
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
    // Both handlers are stored by value and called for every item, so they must stay valid for as
    // long as the view paints.
    OwnerDraw(Draw draw, Measure measure, QObject* parent)
        : QStyledItemDelegate(parent), draw_(std::move(draw)), measure_(std::move(measure)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Saving and restoring means pen, brush or clip changes made by a handler cannot leak into
        // the next item's painting.
        painter->save();
        draw_(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }
    // Only the height comes from the handler; the width is taken from the option rectangle, so the
    // view decides how wide each item is.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.rect.width(), measure_(index.row())};
    }

  private:
    Draw draw_;
    Measure measure_;
};

// The date and time a report gives, as the platform writes them, or in numbers where the
// report's code page cannot hold that text.
std::string ReportTime(const core::DateTime& now) {
    // Uses the system locale so the date and time appear as the platform writes them; DateTimeLine
    // receives the raw DateTime as well, so it can fall back to plain numbers.
    const QLocale locale = QLocale::system();
    const QDate date(now.date.year, now.date.month, now.date.day);
    const QTime time(now.hour, now.minute, now.second);
    return report::DateTimeLine((locale.toString(date, QLocale::ShortFormat) + QLatin1Char(' ') +
                                 locale.toString(time, QLocale::LongFormat))
                                    .toStdString(),
                                now);
}

// The explicit length means the string_view does not have to be null-terminated.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The decorative picture, which passes its mouse to the window's handlers.
class PictureLabel final : public QLabel {
  public:
    // Both callbacks are optional; an unset one ignores the event, and coordinates are integer
    // pixels relative to the picture.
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

namespace {

// Where each control sits in the window at its design size, and how it follows a wider window:
// Fixed stays, Right keeps its distance from the right edge, Stretch widens with the window. A
// zero size keeps the control's own size.
enum class Anchor { Fixed, Right, Stretch };
// control is a plain function pointer, so each entry reads its widget from the form at layout time
// instead of holding a pointer captured before the controls exist.
struct Placement {
    QWidget* (*control)(const TZodForm&);
    QRect rect;
    Anchor anchor;
};
// A captureless lambda converts to the function pointer that Placement needs; the macro is
// undefined immediately after the table.
#define TAVRIX_CONTROL(name) [](const TZodForm& f) -> QWidget* { return f.name; }
const std::array<Placement, 14> kLayout{{
    {TAVRIX_CONTROL(Label1), {24, 8, 0, 0}, Anchor::Fixed},
    {TAVRIX_CONTROL(Label2), {22, 6, 0, 0}, Anchor::Fixed},
    {TAVRIX_CONTROL(MaskEdit1), {79, 9, 89, 21}, Anchor::Fixed},
    {TAVRIX_CONTROL(Label3), {176, 12, 0, 0}, Anchor::Fixed},
    {TAVRIX_CONTROL(Button2), {317, 8, 65, 21}, Anchor::Right},
    {TAVRIX_CONTROL(Button3), {392, 8, 62, 21}, Anchor::Right},
    {TAVRIX_CONTROL(Button4), {464, 8, 62, 21}, Anchor::Right},
    {TAVRIX_CONTROL(Button1), {536, 8, 62, 21}, Anchor::Right},
    {TAVRIX_CONTROL(Bevel2), {6, 38, 592, 318}, Anchor::Stretch},
    {TAVRIX_CONTROL(Header1), {8, 40, 588, 15}, Anchor::Stretch},
    {TAVRIX_CONTROL(ListBox2), {8, 55, 70, 299}, Anchor::Fixed},
    {TAVRIX_CONTROL(ListBox1), {78, 55, 517, 299}, Anchor::Stretch},
    {TAVRIX_CONTROL(Bevel1), {605, 8, 81, 348}, Anchor::Right},
    {TAVRIX_CONTROL(Image1), {607, 10, 76, 343}, Anchor::Right},
}};
#undef TAVRIX_CONTROL

}  // namespace

// images_ begins with one empty slot per kImageFiles entry, 28 in all, filled lazily by
// ImageList1.
TZodForm::TZodForm(const Services& services, QWidget* parent)
    : QWidget(parent), services_(services), images_(kImageFiles.size()) {
    setObjectName(QStringLiteral("ZodForm"));
    setWindowTitle(QStringLiteral("Tavrix %1 Final")
                       .arg(QString::fromLatin1(core::VersionText.data(),
                                                static_cast<qsizetype>(core::VersionText.size()))));
    // A fixed single border: system menu and minimise button, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // The window is a fixed size, so FormResize normally sees zero growth; the Right and Stretch
    // anchors only matter if the size is ever changed elsewhere.
    setFixedSize(kDesignWidth, kDesignHeight);
    ui::PaintWindowGrey(*this);
    setFont(ui::WindowFont(11));
    setMouseTracking(true);
    ui::InstallAccessibility();

    // The order matters: CreateResultList creates rows_ and ListBox2, which NameIcons and
    // ResetResults need; ConnectHandlers and FormResize dereference every control, so they come
    // after all Create calls.
    CreateNumberRow();
    CreateButtons();
    CreateResultList();
    CreatePicture();
    SetTabOrder();
    ConnectHandlers();

    // FormCreate may queue the program's exit, and it empties the results, which clears shown_ and
    // names the icons.
    FormCreate();
    FormResize();
    MaskEdit1->setFocus();
}

namespace {
// Sets the object name that the design table and tests find the control by, and returns the same
// pointer so creation and naming fit in one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

void TZodForm::CreateNumberRow() {
    Label1 = Named(new QLabel(QStringLiteral("ЕГН:"), this), "Label1");
    Label1->setFont(ui::WindowFont(21, true));
    // Label2 repeats Label1's text in brown at a two-pixel offset (22,6 against 24,8 in kLayout),
    // forming the caption's shadow.
    Label2 = Named(new QLabel(QStringLiteral("ЕГН:"), this), "Label2");
    Label2->setFont(ui::WindowFont(21, true));
    QPalette brown = Label2->palette();
    brown.setColor(QPalette::WindowText, kBrown);
    Label2->setPalette(brown);
    ui::HideFromScreenReaders(*Label2);  // the shadow of Label1's words

    MaskEdit1 = Named(new NumberField(this), "MaskEdit1");
    MaskEdit1->setAccessibleName(QStringLiteral("ЕГН"));
    MaskEdit1->setFont(ui::WindowFont(11, true));
    MaskEdit1->setToolTip(QStringLiteral("Обхват: от 1800 г. до 2200 г."));
    // Ties the label to the field it names.
    Label1->setBuddy(MaskEdit1);

    Label3 = Named(new QLabel(QStringLiteral("обхват:  1800 г. до 2200 г."), this), "Label3");
}

void TZodForm::CreateButtons() {
    // Every button gets the same treatment: tooltip, hand cursor, Enter to press, and an
    // accessible name without the accelerator marker, so "&Запиши ..." is read as "Запиши ...".
    auto button = [&](const char* name, const QString& caption, const QString& hint) {
        auto* b = Named(new QPushButton(caption, this), name);
        b->setToolTip(hint);
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        ui::PressOnEnter(*b);
        return b;
    };
    Button2 = button("Button2", QStringLiteral("&Запиши ..."), QStringLiteral("Запази във файл"));
    Button3 =
        button("Button3", QStringLiteral("&Генератор"), QStringLiteral("Генератор на ЕГН-та"));
    Button4 = button("Button4", QStringLiteral("&Имена"), QStringLiteral("Значението на имената"));
    Button1 =
        button("Button1", QStringLiteral("&Инфо"), QStringLiteral("Информация за програмата"));
    // "&Имена" and "&Инфо" share their letter: each Alt+И opens the next of them.
    ui::ShareAccelerators({Button2, Button3, Button4, Button1});
}

void TZodForm::CreateResultList() {
    Bevel2 = Named(new QFrame(this), "Bevel2");
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::HideFromScreenReaders(*Bevel2);

    Header1 = Named(new QHeaderView(Qt::Horizontal, this), "Header1");
    // A model with no rows and three columns supplies only the section count: the icon column, the
    // label column and a last section that stretches.
    auto* sections = new QStandardItemModel(0, 3, Header1);
    sections->setHorizontalHeaderLabels({QString(), QString(), QString()});  // no captions
    Header1->setModel(sections);
    Header1->setSectionResizeMode(QHeaderView::Fixed);
    Header1->setStretchLastSection(true);
    // A minimum of 1 lets FormResize and Header1Sizing set section widths exactly, with no
    // style-imposed minimum overriding them.
    Header1->setMinimumSectionSize(1);
    Header1->setFrameShape(QFrame::NoFrame);
    ui::HideFromScreenReaders(*Header1);  // no captions: it only lines the columns up

    // Shared by both lists: no frame, no horizontal bar, and a white base in every palette group,
    // so the disabled ListBox2 stays white instead of greying.
    auto styleList = [&](QListView* l, const char* name) {
        Named(l, name);
        l->setFrameShape(QFrame::NoFrame);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setFont(ui::WindowFont(11));
        l->setUniformItemSizes(true);
        QPalette p = l->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Base, Qt::white);
        l->setPalette(p);
    };
    // The three fixed items are only placeholders for the painted sign drawing, sign glyph and sex
    // symbol; their text is never drawn, because OwnerDraw replaces painting.
    ListBox2 = new QListWidget(this);
    styleList(ListBox2, "ListBox2");
    ListBox2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox2->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    ListBox2->setEnabled(false);
    ListBox2->setCursor(Qt::PointingHandCursor);
    ListBox2->setFocusPolicy(Qt::NoFocus);
    ListBox2->setAccessibleName(QStringLiteral("Зодия и пол"));
    for (int i = 0; i < ListBox2->count(); ++i)
        ListBox2->item(i)->setFlags(Qt::ItemIsEnabled);  // pictures: nothing to select
    // Must run after the three items exist, because it writes their accessible text.
    NameIcons();
    ListBox2->setItemDelegate(new OwnerDraw(
        [this](QPainter& c, int i, const QRect& r, bool) { ListBox2DrawItem(c, i, r); },
        [this](int i) { return ListBox2MeasureItem(i); }, ListBox2));

    ListBox1 = new QListView(this);
    styleList(ListBox1, "ListBox1");
    // rows_ holds the individual rows; the view itself is given ResultEntryModel, which groups
    // those rows into entries.
    rows_ = new ResultListModel(ListBox1);
    // One item per entry, over the entry's rows: the keyboard and screen readers go by entry.
    ListBox1->setModel(new ResultEntryModel(*rows_, ListBox1));
    ListBox1->setUniformItemSizes(false);
    ListBox1->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One wheel or arrow step moves exactly one row, matching the snapping in the handler below.
    ListBox1->verticalScrollBar()->setSingleStep(ResultRowDelegate::kRowHeight);
    // Scrolled by whole rows, so the top row is never cut, but for the very end, where the last
    // row stands at the bottom.
    connect(ListBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // Rounds any value that falls between rows up to the next row boundary, capped at the
        // maximum. Calling setValue triggers this handler again, but the new value is then a
        // multiple of the row height or the maximum, so the recursion stops after one pass.
        QScrollBar* bar = ListBox1->verticalScrollBar();
        constexpr int row = ResultRowDelegate::kRowHeight;
        if (value % row != 0 && value != bar->maximum())
            bar->setValue(std::min(bar->maximum(), (value + row - 1) / row * row));
    });
    ListBox1->setAccessibleName(QStringLiteral("Резултат"));
    // A row is never highlighted, not even while the mouse button is held on it; the current
    // entry has only a dotted frame.
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    // The delegate asks for the header's second section width each time it paints, so resizing
    // that section moves the label column of every row.
    rowDelegate_ = new ResultRowDelegate([this] { return Header1->sectionSize(1); }, ListBox1);
    ListBox1->setItemDelegate(rowDelegate_);
    ListBox1->viewport()->setMouseTracking(true);

    ListBox1Menu = new QMenu(ListBox1);
    ListBox1Menu->setObjectName(QStringLiteral("ListBox1Menu"));
    QAction* copy = ListBox1Menu->addAction(QStringLiteral("&Копирай профила"));
    copy->setObjectName(QStringLiteral("CopyProfile"));
    // The shortcut context limits Ctrl+C to when the focus is in the list or its children, so
    // copying in the number field keeps its normal meaning.
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ListBox1->addAction(copy);  // Ctrl+C in the list
    QAction* chart = ListBox1Menu->addAction(QStringLiteral("&Биоритъм ..."));
    chart->setObjectName(QStringLiteral("ShowBiorhythm"));
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both actions are enabled only while a person is shown, because copying and the chart both
    // need shown_.
    connect(ListBox1, &QWidget::customContextMenuRequested, this, [this, copy, chart](QPoint at) {
        copy->setEnabled(shown_.has_value());
        chart->setEnabled(shown_.has_value());
        ListBox1Menu->popup(ListBox1->viewport()->mapToGlobal(at));
    });
    connect(copy, &QAction::triggered, this, [this] { Guarded([this] { CopyProfile(); }); });
    connect(chart, &QAction::triggered, this, [this] { Guarded([this] { ShowBiorhythm(); }); });
    // FirstRowRole converts the clicked entry back to its first row in rows_, which is the index
    // that ListBox1DblClick and FieldOf expect.
    connect(ListBox1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        Guarded([&] { ListBox1DblClick(index.data(ResultEntryModel::FirstRowRole).toInt()); });
    });

    // Created once here; AnnouncePerson uses it each time a new profile is shown.
    Announcer1 = new ui::Announcer(this);
}

void TZodForm::CreatePicture() {
    Bevel1 = Named(new QFrame(this), "Bevel1");
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui::HideFromScreenReaders(*Bevel1);

    // Its mouse callbacks are set below, after the picture is loaded; mouse tracking must be on so
    // moves arrive without a button held, which the cursor change needs.
    Image1 = Named(new PictureLabel(this), "Image1");
    ui::ShowPicture(*Image1, QStringLiteral("side-picture"));
    Image1->setAccessibleName(
        QStringLiteral("Tavrix: нощно небе със зодиакалния кръг и дванадесетте знака"));
    Image1->setAccessibleDescription(
        QStringLiteral("Долната ивица с адреса отваря началната страница на програмата."));
    Image1->setMouseTracking(true);
    Image1->onMove = [this](int x, int y) { Guarded([&] { Image1MouseMove(x, y); }); };
    Image1->onDown = [this](Qt::MouseButton b, int x, int y) {
        Guarded([&] { Image1MouseDown(b, x, y); });
    };
}

// Builds one chain: ListBox2, Header1, ListBox1, Button1, MaskEdit1, Button2, Button3, Button4.
void TZodForm::SetTabOrder() {
    setTabOrder(ListBox2, Header1);
    setTabOrder(Header1, ListBox1);
    setTabOrder(ListBox1, Button1);
    setTabOrder(Button1, MaskEdit1);
    setTabOrder(MaskEdit1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
}

// The filter watches the field, the list, its viewport and the buttons, so Escape closes the
// window from any of them; the viewport has to be listed separately because it receives the list's
// mouse events.
void TZodForm::ConnectHandlers() {
    for (QObject* o : std::initializer_list<QObject*>{MaskEdit1, ListBox1, Button1, Button2,
                                                      Button3, Button4, ListBox1->viewport()})
        o->installEventFilter(this);

    connect(MaskEdit1, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { MaskEdit1Change(); }); });
    connect(Button1, &QPushButton::clicked, this, [this] { Guarded([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Guarded([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { Guarded([this] { Button4Click(); }); });
    // Not wrapped in Guarded: it only clamps header sections and repaints.
    connect(Header1, &QHeaderView::sectionResized, this, [this] { Header1Sizing(); });
}

TZodForm::~TZodForm() = default;

// Every wrapped handler goes through this one point with the window's prompts, so failures in a
// handler are dealt with in one place.
void TZodForm::Guarded(const std::function<void()>& handler) {
    ui::Guarded(services_.prompts, handler);
}

void TZodForm::FormCreate() {
    // An empty screenWidth function skips the check completely, and a width of exactly 800 passes.
    if (services_.screenWidth && services_.screenWidth() < 800) {
        services_.prompts.Message(kScreenTooNarrow);
        // Creation completes; the program ends as soon as its event loop starts.
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
    }
    ResetResults();
}

// Returns a reference into images_; a later call with a different ratio refills the slots, so
// callers must not keep the reference across calls.
const QPixmap& TZodForm::ImageList1(int index, qreal devicePixelRatio) {
    // The ratio is compared exactly, so any change at all, such as moving to a screen with a
    // different scale, re-renders every picture on demand.
    if (devicePixelRatio != imagesRatio_) {  // another screen: render them afresh
        images_.assign(images_.size(), std::nullopt);
        imagesRatio_ = devicePixelRatio;
    }
    // Out-of-range indices fall back to slot 24, the blank: both -1 and 30 draw "blank".
    const auto i = static_cast<std::size_t>(index >= 0 && index < static_cast<int>(images_.size())
                                                ? index
                                                : 24);  // anything else draws the blank
    if (!images_[i])
        images_[i] = ui::Picture(QString::fromLatin1(kImageFiles[i]), devicePixelRatio);
    return *images_[i];
}

void TZodForm::MaskEdit1Change() {
    // displayText includes any mask characters, which EnterNumber must accept; today's date and
    // the date settings affect what the profile shows.
    auto entry = profile::EnterNumber(MaskEdit1->displayText().toStdString(),
                                      services_.clock.Today(), services_.dateSettings);
    using Outcome = profile::NumberEntry::Outcome;
    switch (entry.outcome) {
        case Outcome::Nothing:
            return;  // fewer than ten digits, or one deleted from the middle
        case Outcome::AllSigns:
            // Clearing the field raises textChanged, which runs this handler again on the empty
            // text before the next lines execute.
            MaskEdit1->setText(QString());
            // The results are reset before the message and refilled after it, so while the message
            // is shown the list is empty and no person remains in shown_.
            ResetResults();
            services_.prompts.Message(FromUtf8(profile::kAllSignsMessage));
            ShowEntries(entry.entries);
            return;
        case Outcome::Refused:
            ShowRefusal(*entry.refusal, entry.entries);
            return;
        case Outcome::Profile:
            // For Outcome::Profile, values must be present. AnnouncePerson dereferences shown_,
            // which ShowPerson has just set.
            ShowEntries(entry.entries);
            ShowPerson(std::move(*entry.values));
            AnnouncePerson(*shown_);
            return;
    }
}

void TZodForm::ShowRefusal(const core::Refusal& refusal, const profile::ResultEntries& entries) {
    // A day beyond its month's end: the list shows the birth date, then the error.
    if (refusal.kind == core::RefusalKind::NoSuchDate) {
        // The reset clears the previous person first, so the birth date rows shown afterwards
        // belong to no person and the icons stay blank.
        ResetResults();
        ShowEntries(entries);
        services_.prompts.Error(QString::fromStdString(refusal.message));
        return;
    }
    // The previous person stays behind the message until it is read.
    if (!refusal.message.empty())
        services_.prompts.Message(QString::fromStdString(refusal.message));
    ResetResults();
}

void TZodForm::ResetResults() {
    // Order matters: shown_ must be empty before NameIcons runs so the icons lose their sign and
    // sex names, and the viewport repaint then draws blank icons.
    shown_.reset();
    rows_->Clear();
    NameIcons();
    ListBox2->viewport()->update();
}

void TZodForm::ShowEntries(const profile::ResultEntries& entries) {
    // Only the rows change; shown_ and the icons are left alone, so callers pair this with
    // ShowPerson or ResetResults.
    rows_->SetEntries(entries);
}

void TZodForm::ShowPerson(profile::ProfileValues values) {
    shown_ = std::move(values);
    // The icons' names and pictures both depend on shown_, so both are refreshed after the
    // assignment.
    NameIcons();
    ListBox2->viewport()->update();
}

void TZodForm::NameIcons() {
    QString sign, sex;
    if (shown_) {
        // With no person, sign and sex stay empty and each icon gets only its bare label, for
        // example "Пол" instead of "Пол: Жена".
        sign = FromUtf8(astro::SignNames[astro::IndexOf(shown_->sign)]);
        sex =
            shown_->number.sex == core::Sex::Male ? QStringLiteral("Мъж") : QStringLiteral("Жена");
    }
    // Named as the rows name them, by what each picture shows; the label alone while blank.
    const std::array<QString, 3> names{
        sign.isEmpty() ? QStringLiteral("Зодия") : QStringLiteral("Зодия: ") + sign,
        sign.isEmpty() ? QStringLiteral("Символ на зодията")
                       : QStringLiteral("Символ на зодията: ") + sign,
        sex.isEmpty() ? QStringLiteral("Пол") : QStringLiteral("Пол: ") + sex};
    // Guarded by both the item count and the array size, so a list with fewer items never reads
    // past names or past the items.
    for (int i = 0; i < ListBox2->count() && i < 3; ++i)
        ListBox2->item(i)->setData(Qt::AccessibleTextRole, names[static_cast<std::size_t>(i)]);
}

void TZodForm::AnnouncePerson(const profile::ProfileValues& values) {
    // The gender word agrees with the sex, the month name is lower-cased, and birth.month is used
    // directly as the index into MonthNames.
    const core::Date& birth = values.Birth();
    const bool male = values.number.sex == core::Sex::Male;
    Announcer1->Announce(
        QStringLiteral("Профил: %1 на %2 %3 %4 г., зодия %5")
            .arg(male ? QStringLiteral("роден") : QStringLiteral("родена"))
            .arg(birth.day)
            .arg(FromUtf8(core::MonthNames[static_cast<std::size_t>(birth.month)]).toLower())
            .arg(birth.year)
            .arg(FromUtf8(astro::SignNames[astro::IndexOf(values.sign)])));
}

void TZodForm::CopyProfile() {
    // Without a person this does nothing, so even a keyboard shortcut that bypasses the menu's
    // disabled state copies nothing.
    if (!shown_) return;
    // The report carries the time of copying, formatted by ReportTime.
    QGuiApplication::clipboard()->setText(
        FromUtf8(report::WriteTextReport(*shown_, ReportTime(services_.clock.Now()))));
}

void TZodForm::ShowBiorhythm() {
    if (!shown_) return;
    // The chart is modal and lives on the stack, so it is destroyed when exec returns; it shows
    // the month of the shown person's today.
    BiorhythmWindow chart(shown_->Birth(), shown_->today, this);
    chart.exec();
}

void TZodForm::ListBox1DblClick(int index) {
    // Only rows whose field is CriticalDays react; double-clicking any other row does nothing.
    if (rows_->FieldOf(index) == profile::Field::CriticalDays) ShowBiorhythm();
}

void TZodForm::Button1Click() {
    // The dialogs are optional: until SetOtherWindows provides them, these buttons do nothing.
    if (windows_.about) windows_.about->exec();
}

void TZodForm::Button2Click() {
    // The typed text is kept as is and passed to both the file name check and ReportFileOf, so the
    // saved report decodes exactly what is in the field.
    const std::string field = MaskEdit1->displayText().toStdString();
    const auto number = profile::SavableNumber(field);
    if (!number) {
        services_.prompts.Message(QString::fromStdString(number.refusal().message));
        return;
    }
    // The save dialog writes the chosen filter's position here: 0 is HTML, and any other choice,
    // including "All files", writes text.
    int filter = 0;
    const auto chosen = services_.prompts.SaveFileName(
        QStringLiteral("Запиши във файл ..."), FromUtf8(*number),
        {QStringLiteral("Html files (*.html *.htm)"), QStringLiteral("Text files (*.txt)"),
         QStringLiteral("All files (*)")},
        &filter);
    if (!chosen) return;
    const bool html = filter == 0;
    // The extension is always added to the chosen name, so "report" becomes "report.htm", and
    // "report.htm" with the HTML filter becomes "report.htm.htm".
    const QString path = *chosen + (html ? QStringLiteral(".htm") : QStringLiteral(".txt"));
    // The dialog could only ask about the name before its extension: ask about the file that
    // would really be replaced.
    if (QFileInfo::exists(path) &&
        !services_.prompts.YesNo(QStringLiteral("Файлът %1 вече съществува.\nДа го заменя ли?")
                                     .arg(QDir::toNativeSeparators(path))))
        return;

    const core::DateTime now = services_.clock.Now();
    const auto file =
        report::ReportFileOf(field, html ? report::ReportFormat::Html : report::ReportFormat::Text,
                             now.date, ReportTime(now), services_.dateSettings);
    // CannotEncode and NoSuchDate only show an error and leave the list untouched; any other
    // refusal goes through ShowRefusal with no entries, which empties the list and the icons.
    if (!file) {
        const auto& refusal = file.refusal();
        // The list already shows what a day beyond its month's end leaves.
        if (refusal.kind == core::RefusalKind::CannotEncode ||
            refusal.kind == core::RefusalKind::NoSuchDate) {
            services_.prompts.Error(QString::fromStdString(refusal.message));
        } else {
            ShowRefusal(refusal, {});
        }
        return;
    }
    // Writing a report decodes the number as typing it does.
    ShowPerson(std::move(file->values));
    // Written whole or not at all: a failed save leaves any old file as it was.
    const auto written =
        core::WriteFileAtomically(QFile::encodeName(path).toStdString(), file->bytes);
    if (!written.ok()) {
        services_.prompts.Error(
            QStringLiteral("Файлът %1 не може да бъде записан: %2")
                .arg(QDir::toNativeSeparators(path),
                     QString::fromStdString(core::FileWriteReasonInBulgarian(written.refusal()))));
        return;
    }
    // Asks only after a successful write, and opens the file through the prompts service.
    if (services_.prompts.YesNo(QStringLiteral("Да отворя ли файла?")))
        services_.prompts.Open(path);
}

void TZodForm::Button3Click() {
    if (windows_.generator) windows_.generator->exec();
}

void TZodForm::Button4Click() {
    if (windows_.names) windows_.names->exec();
}

void TZodForm::ListBox1DrawItem(QPainter& canvas, int index, const QRect& rect, bool) {
    // Paints row index of rows_ through the row delegate, using the list's palette.
    rowDelegate_->PaintRow(canvas, rows_->index(index), rect, ListBox1->palette());
}

// Every icon item has the same height, whatever its index.
int TZodForm::ListBox2MeasureItem(int) const {
    return kIconItemHeight;
}

void TZodForm::ListBox2DrawItem(QPainter& canvas, int index, const QRect& rect) {
    const QColor base = ListBox2->palette().color(QPalette::Base);
    // The background is always filled, so an item with no person shows as plain base colour.
    canvas.fillRect(rect, base);
    if (!shown_) return;
    // The sign's numeric value selects the drawing directly and the glyph 12 slots later; sex adds
    // 25 or 26, which are "male" and "female". For a sign value of 3 the items use images 3 and
    // 15.
    const int sign = static_cast<int>(shown_->sign);
    const int sex = shown_->number.sex == core::Sex::Male ? 0 : 1;
    int image = -1;
    if (index == 0) image = sign;
    if (index == 1) image = sign + 12;
    if (index == 2) image = sex + 25;
    // Any index other than 0, 1 or 2 leaves only the filled background.
    if (image < 0) return;
    // Rendered for the painting device's ratio, so the cached pictures follow the screen they are
    // drawn on.
    const QPixmap& picture = ImageList1(image, canvas.device()->devicePixelRatio());
    const int right = rect.left() + rect.width();
    const int width = qRound(picture.deviceIndependentSize().width());  // in logical pixels
    // For an item at left 0 that is 70 wide with a 50-wide picture, x is 0 + 35 - 25 = 10; the
    // picture's top is 35 pixels below the item's top.
    const int x = rect.left() + right / 2 - width / 2;
    canvas.drawPixmap(x, rect.top() + 35, picture);
}

void TZodForm::resizeEvent(QResizeEvent* event) {
    // The base class handles the event first; the controls are then repositioned for the new
    // width.
    QWidget::resizeEvent(event);
    FormResize();
}

void TZodForm::FormResize() {
    // For a window 100 pixels wider, Button2 moves from x 317 to 417, and Bevel2 grows from 592 to
    // 692 wide.
    const int grow = width() - kDesignWidth;
    for (const auto& place : kLayout) {
        QWidget* control = place.control(*this);
        QRect r = place.rect;
        if (place.anchor == Anchor::Right) r.translate(grow, 0);
        if (place.anchor == Anchor::Stretch) r.setWidth(r.width() + grow);
        // A zero-width placement means the control keeps its natural size: adjustSize sizes it to
        // its contents, and only its top-left corner is taken from the table.
        if (r.width() == 0) {
            control->adjustSize();
            control->move(r.topLeft());
        } else {
            control->setGeometry(r);
        }
    }
    // Section 0 follows ListBox2 and section 1 is reset to its minimum, so the header columns line
    // up with the icon column and the label column; each resize raises sectionResized, which runs
    // Header1Sizing.
    Header1->resizeSection(0, ListBox2->width());
    Header1->resizeSection(1, kLabelColumn);
    ListBox1->viewport()->update();
}

void TZodForm::Header1Sizing() {
    // Clamps after a user drag: section 1 cannot shrink below 105, and section 0 snaps back to the
    // icon column's width. Each correction raises sectionResized again, but on that second pass
    // both checks already hold, so nothing more changes.
    if (Header1->sectionSize(1) < kLabelColumn) Header1->resizeSection(1, kLabelColumn);
    if (Header1->sectionSize(0) != ListBox2->width()) Header1->resizeSection(0, ListBox2->width());
    ListBox1->viewport()->update();
}

void TZodForm::ClearSelection() {
    // Only the selection: the current entry is the keyboard's place in the list.
    ListBox1->clearSelection();
}

void TZodForm::TellCurrentEntry() {
    // Does nothing unless accessibility is active, the list still has the focus when the deferred
    // call arrives, and an entry is current.
    const QModelIndex current = ListBox1->currentIndex();
    if (!QAccessible::isActive() || !ListBox1->hasFocus() || !current.isValid()) return;
    QAccessibleEvent event(ListBox1, QAccessible::Focus);
    // The event's child is the current entry's row in ResultEntryModel, one item per entry.
    event.setChild(current.row());
    QAccessible::updateAccessibility(&event);
}

void TZodForm::mouseMoveEvent(QMouseEvent* event) {
    // Moving over the bare window also restores the arrow cursor, which the link strip may have
    // turned into a hand.
    ClearSelection();
    setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool TZodForm::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Escape closes the window from any watched control; the key is not consumed, so the
            // control still receives it.
            if (key->key() == Qt::Key_Escape) close();
            // Enter on an entry does what a double click on it does.
            if (watched == ListBox1 &&
                (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                ListBox1->currentIndex().isValid()) {
                // Only key presses on ListBox1 itself get here; presses on other watched controls
                // fall through to the base class.
                const int row =
                    ListBox1->currentIndex().data(ResultEntryModel::FirstRowRole).toInt();
                Guarded([&] { ListBox1DblClick(row); });
                // The one case the filter consumes, so the list never sees this Enter.
                return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (watched == ListBox1) {
                // Qt tells of the current entry before the list itself; told again afterwards,
                // the entry is what a screen reader reads last.
                QTimer::singleShot(0, ListBox1, [this] { TellCurrentEntry(); });
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Clears any selection on press and release; the list's selection mode already
            // prevents most highlighting.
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
    // Apart from Enter on an entry, every event continues to its target.
    return QWidget::eventFilter(watched, event);  // nothing is consumed
}

void TZodForm::Image1MouseMove(int, int y) {
    // Only the vertical position matters: anything below the strip's top line shows a hand,
    // everything else an arrow.
    Image1->setCursor(y > kLinkStripTop ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TZodForm::Image1MouseDown(Qt::MouseButton button, int, int y) {
    if (button == Qt::LeftButton) {
        if (y > kLinkStripTop) {
            // Opens the program's home page through the prompts service, whose Open also serves to
            // open a saved file.
            services_.prompts.Open(QString::fromLatin1(
                core::kMakerHomePage.data(), static_cast<qsizetype>(core::kMakerHomePage.size())));
        } else if (y < kLinkStripTop) {
            // Dragging the picture moves the window; windowHandle may be null before the window is
            // shown, and then nothing happens.
            if (QWindow* handle = windowHandle()) handle->startSystemMove();
        }
    } else if (button == Qt::RightButton || button == Qt::MiddleButton) {
        // The right and the middle button both open the same dialog as the info button, which does
        // nothing if no dialog has been set.
        Button1Click();
    }
}

}  // namespace tavrix::mainwindow
