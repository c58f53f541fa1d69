/*
 * Drives a shown TNameForm through Qt's test helpers and checks its combo box and its read-only
 * memo. At first nothing is chosen. Choosing an entry by index, by the arrow key or by typed Latin
 * letters fills the memo with the meaning NamesDictionary holds at the same position. Escape hides
 * the form and keeps the choice. Each test builds its own form, and each loop case builds a fresh
 * one, so focus and typed-letter state never carry over.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>

#include "names/NamesDictionary.h"
#include "names/NamesWindow.h"

using tavrix::names::TNameForm;

namespace {

// Waits until the window is really exposed, so key clicks sent afterwards reach a mapped widget.
// It also shows the form again after Escape has hidden it.
void Show(TNameForm& form) {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
}

}  // namespace

TEST(NamesWindow, ListsEveryEntryAndShowsItsMeaning) {
    TNameForm form;
    Show(form);
    EXPECT_EQ(form.windowTitle(), "Имена");
    EXPECT_EQ(form.size(), QSize(176, 177));
    ASSERT_EQ(form.ComboBox1->count(), 1761);
    EXPECT_EQ(form.ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(form.ComboBox1->isEditable());
    EXPECT_TRUE(form.Memo1->isReadOnly());

    const int adrian = form.ComboBox1->findText(QStringLiteral("АДРИАН"));
    ASSERT_GE(adrian, 0);
    form.ComboBox1->setCurrentIndex(adrian);
    EXPECT_EQ(form.Memo1->toPlainText(), "Адриан е името на известен римски император.");
    EXPECT_EQ(form.Memo1->alignment(), Qt::AlignHCenter);

    // Keyboard selection changes the meaning too.
    form.ComboBox1->setFocus();
    QTest::keyClick(form.ComboBox1, Qt::Key_Down);
    EXPECT_EQ(form.ComboBox1->currentIndex(), adrian + 1);
    // The test holds the combo's index to be the dictionary's index, so the entry after АДРИАН
    // must show the dictionary's meaning at adrian + 1.
    const auto next = tavrix::names::NamesDictionary(static_cast<std::size_t>(adrian) + 1);
    EXPECT_EQ(form.Memo1->toPlainText().toStdString(), next.meaning);
}

// A name that stands twice shows each entry's own meaning: the position is the key.
TEST(NamesWindow, TwiceListedNamesKeepTheirOwnMeanings) {
    TNameForm form;
    Show(form);
    // Only neighbouring equal texts are compared, so a duplicate that stands apart from its twin
    // is not checked here.
    for (int i = 1; i < form.ComboBox1->count(); ++i) {
        if (form.ComboBox1->itemText(i) != form.ComboBox1->itemText(i - 1)) continue;
        form.ComboBox1->setCurrentIndex(i - 1);
        const QString first = form.Memo1->toPlainText();
        form.ComboBox1->setCurrentIndex(i);
        const QString second = form.Memo1->toPlainText();
        EXPECT_NE(first, second) << form.ComboBox1->itemText(i).toStdString();
        EXPECT_EQ(second.toStdString(),
                  tavrix::names::NamesDictionary(static_cast<std::size_t>(i)).meaning);
    }
}

TEST(NamesWindow, EscapeClosesAndTheChoiceStays) {
    // Each child, found by its object name, gets a fresh form, so Escape is shown to close the
    // form whichever of the two has the focus.
    for (const char* name : {"ComboBox1", "Memo1"}) {
        TNameForm form;
        Show(form);
        form.ComboBox1->setCurrentIndex(100);
        const QString meaning = form.Memo1->toPlainText();
        QWidget* target = form.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible()) << name;
        Show(form);
        EXPECT_EQ(form.ComboBox1->currentIndex(), 100);
        EXPECT_EQ(form.Memo1->toPlainText(), meaning);
    }
}

namespace {

void TypeLatin(QWidget* target, const char* letters) {
    for (const char* c = letters; *c; ++c) QTest::keyClick(target, *c);
}

}  // namespace

// Typed in Latin letters, a name is found as `tavrix-cli names` finds it, in the official
// transliteration and in any case.
TEST(NamesWindow, TypingANameInLatinLettersChoosesIt) {
    struct Case {
        const char* typed;
        const char* chosen;
    } cases[] = {
        {"ivan", "ИВАН"},        {"IVAN", "ИВАН"},    {"Yordanka", "ЙОРДАНКА"},
        {"tsvetana", "ЦВЕТАНА"}, {"zhivko", "ЖИВКО"}, {"maria", "МАРИЯ"},
        {"mariya", "МАРИЯ"},     {"boris", "БОРИС"},  {"kaloyan", "КАЛОЯН"},
    };
    // Each case gets a fresh form, because letters typed quickly one after another add to the same
    // search.
    for (const auto& c : cases) {
        TNameForm form;
        Show(form);
        form.ComboBox1->setFocus();
        TypeLatin(form.ComboBox1, c.typed);
        EXPECT_EQ(form.ComboBox1->currentText().toStdString(), c.chosen) << c.typed;
        EXPECT_FALSE(form.Memo1->toPlainText().isEmpty()) << c.typed;
    }
}

TEST(NamesWindow, APauseStartsANewNameAndAnUnknownOneChangesNothing) {
    TNameForm form;
    Show(form);
    form.ComboBox1->setFocus();
    TypeLatin(form.ComboBox1, "ivan");
    ASSERT_EQ(form.ComboBox1->currentText(), "ИВАН");
    TypeLatin(form.ComboBox1, "qx");  // "ivanqx" is no name
    EXPECT_EQ(form.ComboBox1->currentText(), "ИВАН");
    // Waiting longer than the application's keyboard input interval ends the running search, so
    // the next letters start a new name. The extra 100 ms keeps the wait clear of the limit.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    TypeLatin(form.ComboBox1, "boris");
    EXPECT_EQ(form.ComboBox1->currentText(), "БОРИС");
    // Without a pause the letters go on the same name: "borisivan" is none.
    TypeLatin(form.ComboBox1, "ivan");
    EXPECT_EQ(form.ComboBox1->currentText(), "БОРИС");
}
