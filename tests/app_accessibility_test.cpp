// What a screen reader is told and what the keyboard does: the names and roles of the windows'
// parts, the entries of the result list, the icons, the announcement of a new profile.

#include "ui/Accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include "GuiHelpers.h"
#include "TestNumbers.h"
#include "about/AboutWindow.h"
#include "generator/GeneratorWindow.h"
#include "names/NamesWindow.h"

using tavrix::test::MainWindowUnderTest;

namespace {

QString NameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

// The text of the label that names the control.
QString LabelOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible) return QStringLiteral("<none>");
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label))
        return other->text(QAccessible::Name);
    return {};
}

}  // namespace

TEST(Accessibility, TheMainWindowsControlsHaveBulgarianNames) {
    MainWindowUnderTest w;
    const std::pair<QObject*, const char*> cases[] = {
        {w.form.MaskEdit1, "ЕГН"},        {w.form.Button2, "Запиши ..."},
        {w.form.Button3, "Генератор"},    {w.form.Button4, "Имена"},
        {w.form.Button1, "Инфо"},         {w.form.ListBox1, "Резултат"},
        {w.form.ListBox2, "Зодия и пол"},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(NameOf(control), QString::fromUtf8(name)) << name;
}

// Each entry is one item, read once and whole as "label: whole value": the rows that continue a
// long value are no items of their own.
TEST(Accessibility, EachEntryIsOneItemReadWhole) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.form.ListBox1);
    ASSERT_NE(list, nullptr);
    const auto& rows = w.form.Rows();
    // The entries as the rows show them: a labelled row starts one, the others go on with it.
    QStringList labels;
    QStringList values;
    for (int i = 0; i < rows.rowCount(); ++i) {
        if (!rows.Label(i).trimmed().isEmpty()) {
            labels.append(rows.Label(i));
            values.append(QString());
        }
        values.last() += rows.Value(i);
    }
    ASSERT_EQ(list->childCount(), labels.size());
    ASSERT_LT(labels.size(), rows.rowCount());  // some values did go on over several rows
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        QString squeezed = item->text(QAccessible::Name);
        QString expected = labels[i] + QStringLiteral(": ") + values[i];
        // Paragraphs run on with a blank between them, where the rows start a new one.
        squeezed.remove(QLatin1Char(' '));
        expected.remove(QLatin1Char(' '));
        EXPECT_EQ(squeezed, expected) << i;
    }
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "Рожденна дата: 15, Февруари, 1980 г.");
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), "Пол: Жена");
    // "Хороскопи" goes on over three more rows: one item reads it whole, as one text.
    EXPECT_EQ(rows.Label(6), "Хороскопи");
    ASSERT_TRUE(rows.Label(9).isEmpty());
    EXPECT_EQ(list->child(6)->text(QAccessible::Name),
              QStringLiteral("Хороскопи: ") +
                  (rows.Value(6) + rows.Value(7) + rows.Value(8) + rows.Value(9)).trimmed());
}

// The list goes by entry from the keyboard: the current entry moves, scrolls into view, has a
// dotted frame and nothing else marked, and is the focused item a screen reader reads.
TEST(Accessibility, TheKeyboardMovesThroughTheEntries) {
    MainWindowUnderTest w;
    w.Type("8002154530");
    QListView* list = w.form.ListBox1;
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(tavrix::test::WaitUntil([&] { return list->hasFocus(); }));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    auto current = [&] { return list->currentIndex().data(Qt::AccessibleTextRole).toString(); };
    auto focusedItem = [&]() -> QString {
        for (int i = 0; i < view->childCount(); ++i)
            if (view->child(i)->state().focused) return view->child(i)->text(QAccessible::Name);
        return QStringLiteral("<none>");
    };
    auto shown = [&] {
        const QRect item = list->visualRect(list->currentIndex());
        return list->viewport()->rect().intersects(item);
    };
    const int entries = list->model()->rowCount();
    ASSERT_GT(entries, 30);

    EXPECT_EQ(current(), "Рожденна дата: 15, Февруари, 1980 г.");
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(current(), "Пол: Жена");
    EXPECT_EQ(focusedItem(), "Пол: Жена");
    for (int i = 0; i < 5; ++i) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(current().startsWith("Девиз: "));  // over "Хороскопи", four rows, at once
    QTest::keyClick(list, Qt::Key_PageDown);
    EXPECT_GT(list->currentIndex().row(), 10);
    EXPECT_TRUE(shown());
    EXPECT_EQ(list->verticalScrollBar()->value() % 16, 0);  // no row cut at the top
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentIndex().row(), entries - 1);
    EXPECT_TRUE(current().startsWith("Предишен живот: "));
    EXPECT_EQ(focusedItem(), current());
    // The whole of the last entry comes into view, down to the list's last row.
    EXPECT_EQ(list->visualRect(list->currentIndex()).bottom(), list->viewport()->height() - 1);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_TRUE(current().startsWith("Инф. за рожд. дата: "));

    // The dotted frame: black dots down the entry's left edge, inside the grid line.
    const QImage image = list->viewport()->grab().toImage();
    const QRect item = list->visualRect(list->currentIndex());
    int dots = 0, elsewhere = 0;
    for (int y = 0; y < image.height(); ++y) {
        const bool inside = y >= item.top() && y <= item.bottom();
        (inside ? dots : elsewhere) += image.pixelColor(1, y) == QColor(Qt::black);
    }
    EXPECT_GT(dots, item.height() / 4);  // a dot in every three pixels
    EXPECT_EQ(elsewhere, 0);
    const QColor highlight = list->palette().color(QPalette::Highlight);
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_NE(image.pixelColor(x, y), highlight) << x << ',' << y;

    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->currentIndex().row(), 0);
    EXPECT_TRUE(shown());
}

// The main window is a window; the decorations (the bevels, the shadow of "ЕГН:", the header
// without captions) are left out, and whatever is left has a name.
TEST(Accessibility, TheMainWindowIsAWindowWithNamedParts) {
    MainWindowUnderTest w;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&w.form);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(window->indexOfChild(child), i);
        children.append(child->object()->objectName());
        if (child->role() != QAccessible::Notification) {  // named by what it announces
            EXPECT_FALSE(child->text(QAccessible::Name).trimmed().isEmpty())
                << child->object()->objectName().toStdString();
        }
    }
    EXPECT_EQ(children,
              (QStringList{"Label1", "MaskEdit1", "Label3", "Button2", "Button3", "Button4",
                           "Button1", "ListBox2", "ListBox1", "Announcer", "Image1"}));
    EXPECT_TRUE(NameOf(w.form.findChild<QWidget*>("Image1")).startsWith("Tavrix"));
    EXPECT_EQ(LabelOf(w.form.MaskEdit1), "ЕГН:");
}

// The icons are named by what they show; a new profile is announced with the birth date and
// the sign, and a refused number announces nothing.
TEST(Accessibility, TheIconsAreNamedAndANewProfileIsAnnounced) {
    MainWindowUnderTest w;
    auto icons = [&] {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w.form.ListBox2);
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i)
            names.append(list->child(i)->text(QAccessible::Name));
        return names;
    };
    EXPECT_EQ(icons(), (QStringList{"Зодия", "Символ на зодията", "Пол"}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.form.Announcer1)->role(),
              QAccessible::Notification);

    struct Case {
        std::string number;
        QStringList icons;
        QString announced;
    };
    const Case cases[] = {
        {"8002154530",
         {"Зодия: Водолей", "Символ на зодията: Водолей", "Пол: Жена"},
         "Профил: родена на 15 февруари 1980 г., зодия Водолей"},
        {tavrix::test::NumberFor(1985, 6, 10, "624"),
         {"Зодия: Близнаци", "Символ на зодията: Близнаци", "Пол: Мъж"},
         "Профил: роден на 10 юни 1985 г., зодия Близнаци"},
        {tavrix::test::NumberFor(2003, 12, 31, "001"),
         {"Зодия: Козирог", "Символ на зодията: Козирог", "Пол: Жена"},
         "Профил: родена на 31 декември 2003 г., зодия Козирог"},
    };
    for (const auto& c : cases) {
        w.form.MaskEdit1->clear();
        w.Type(c.number);
        EXPECT_EQ(icons(), c.icons) << c.number;
        EXPECT_EQ(w.form.Announcer1->Text(), c.announced) << c.number;
        EXPECT_TRUE(w.form.Announcer1->isVisible());
    }
    // A wrong check digit: a message, blank icons, and no announcement of anyone.
    w.form.MaskEdit1->clear();
    w.Type("8002154531");
    EXPECT_EQ(icons(), (QStringList{"Зодия", "Символ на зодията", "Пол"}));
    EXPECT_EQ(w.form.Announcer1->Text(), cases[2].announced);
}

// The fields of the other windows are named as the labels above them.
TEST(Accessibility, TheFieldsOfTheOtherWindowsAreNamedByTheirLabels) {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedDateSettings settings;
    tavrix::generator::TGenForm gen(prompts, settings, [](const QString&) {});
    tavrix::names::TNameForm names;
    const std::pair<QObject*, const char*> cases[] = {
        {gen.Edit1, "Ден"},
        {gen.Edit2, "Месец"},
        {gen.Edit3, "Година"},
        {gen.Button1, "Покажи"},
        {gen.RadioButton1, "мъж"},
        {gen.RadioButton2, "жена"},
        {gen.Memo1, "Възможни ЕГН-та"},
        {names.Memo1, "Произход/Значение"},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(NameOf(control), QString::fromUtf8(name)) << name;
    // A drop-down list reads its choice as its name; its label comes by a relation.
    EXPECT_EQ(LabelOf(gen.ComboBox1), "Област:");
    EXPECT_EQ(LabelOf(names.ComboBox1), "Име:");
}

// The About window names its banner and its text, and leaves its bevel out.
TEST(Accessibility, TheAboutWindowNamesItsBannerAndText) {
    tavrix::about::TAboutForm about;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&about);
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_TRUE(NameOf(about.Image1).startsWith("Tavrix"));
    EXPECT_EQ(NameOf(about.Memo1), "За програмата");
    for (int i = 0; i < window->childCount(); ++i) {
        EXPECT_NE(window->child(i)->object(), about.Bevel1);
        EXPECT_FALSE(window->child(i)->text(QAccessible::Name).trimmed().isEmpty()) << i;
    }
}

// The all-signs listing: the blank entries that space the signs apart are neither reached by the
// keys nor offered to a screen reader as something to read.
TEST(Accessibility, TheBlankEntriesOfTheAllSignsListingAreSkipped) {
    MainWindowUnderTest w;
    w.Type("5184739260");
    QListView* list = w.form.ListBox1;
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
    int blank = 0;
    for (int i = 0; i < view->childCount(); ++i) {
        if (!view->child(i)->text(QAccessible::Name).trimmed().isEmpty()) continue;
        ++blank;
        EXPECT_FALSE(view->child(i)->state().focusable) << i;
    }
    ASSERT_GE(blank, 11);  // between the twelve signs
    list->setFocus(Qt::TabFocusReason);
    int signs = 0;
    for (int step = 0; step < view->childCount(); ++step) {
        const QString current = list->currentIndex().data(Qt::AccessibleTextRole).toString();
        ASSERT_FALSE(current.trimmed().isEmpty()) << step;
        signs += current.startsWith(QStringLiteral("Зодия: ["));
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_EQ(signs, 12);
}
