/*
 * Checks the About window as a user meets it: its title, size, button text, banner picture and
 * read-only description, then the ways it closes. The description is read from Memo1 and searched
 * for fixed phrases. It must also encode to Windows-1251 and hold no <, >, & or tab. The closing
 * test reopens one form between key and mouse actions, so state such as the text's scroll position
 * must survive a hide and a show. The last test reads the century rules with runs of whitespace
 * collapsed, so phrases broken over lines still match.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "about/AboutWindow.h"
#include "core/Text.h"
#include "ui/Pictures.h"

using tavrix::about::TAboutForm;

TEST(AboutWindow, ShowsTheDescription) {
    TAboutForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "Инфо");
    EXPECT_EQ(form.size(), QSize(377, 290));
    EXPECT_EQ(form.Button1->text(), "&ОК");
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_FALSE(form.Image1->pixmap().isNull());
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(353, 67));

    const QString text = form.Memo1->toPlainText();
    EXPECT_GE(text.count(QLatin1Char('\n')), 150);
    for (const char* part : {"Tavrix", "1.5", "НОВОСТИ", "Версия 1.5", "Версия 1.4", "РАБОТА",
                             "В ДЕТАЙЛИ", "1+5+0+2+4=12=1+2=3", "БЛАГОДАРНОСТИ", "КОНТАКТИ",
                             "www.tavrix.example", "info@tavrix.example"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    const std::string utf8 = text.toStdString();
    EXPECT_TRUE(tavrix::core::EncodeWindows1251(utf8).ok());
    EXPECT_EQ(utf8.find_first_of("<>&\t"), std::string::npos);

    // Typing changes nothing.
    form.Memo1->setFocus();
    // Keys sent to the read-only memo must leave the text exactly as it was read before.
    QTest::keyClicks(form.Memo1, QStringLiteral("abc"));
    EXPECT_EQ(form.Memo1->toPlainText(), text);
}

TEST(AboutWindow, ClosesAndKeepsItsPlace) {
    TAboutForm form;
    auto reopen = [&] {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    };
    reopen();
    QTest::keyClick(form.Button1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    reopen();
    QTest::keyClick(form.Memo1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    reopen();
    QTest::keyClick(form.Button1, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    reopen();
    // Even a right click on the banner is expected to close the window.
    QTest::mouseClick(form.Image1, Qt::RightButton);
    EXPECT_FALSE(form.isVisible());

    reopen();
    // The text is scrolled before the window is closed by a click; after the same form is shown
    // again the position 40 must still be there, so hiding neither resets nor rebuilds the text.
    form.Memo1->verticalScrollBar()->setValue(40);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    reopen();
    EXPECT_EQ(form.Memo1->verticalScrollBar()->value(), 40);
}

// The description of the number gives the month offset of every century the program reads, tells
// the official offsets from the program's own for 2100-2199, and gives the same range of years
// that decoding accepts.
TEST(AboutWindow, TellsTheCenturyOfEveryOffset) {
    TAboutForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QString text = form.Memo1->toPlainText().simplified();
    for (const char* part :
         {"Официалните правила определят три случая: за родените от 1800 до 1899 г. към месеца "
          "се прибавя 20",
          "за родените от 1900 до 1999 г. месецът се записва без промяна",
          "а за родените от 2000 до 2099 г. се прибавя 40.",
          "февруари се записва като 22, 02 или 42 според века.",
          "За родените от 2100 до 2199 г. Tavrix прибавя 60 (месеци от 61 до 72) – това е "
          "разширение на самата програма, а не официално правило.",
          "Номерът трябва да отговаря на дата от 1800 до 2199 г."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    // No year 2200 may be named anywhere, since the accepted range ends at 2199.
    EXPECT_FALSE(text.contains(QStringLiteral("2200")));
}
