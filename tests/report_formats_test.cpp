/*
 * Tests the report writers. ValuesOf parses a civil number and derives profile values for a fixed
 * today. WriteTextReport and WriteHtmlReport render those values with a given save stamp.
 * ReportFileOf runs the whole saving flow, from the typed field to encoded bytes or a refusal, and
 * ReportFileBytes performs the code-page and CR LF conversion on its own.
 */
#include "report/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestNumbers.h"
#include "astro/SignTable.h"
#include "core/Clock.h"
#include "core/DateSettings.h"

using namespace tavrix::report;
using tavrix::core::Date;
using tavrix::core::RefusalKind;
using tavrix::profile::ProfileValues;
using tavrix::profile::ProfileValuesOf;
using tavrix::test::NumberFor;

namespace {

const tavrix::core::DateSettings kBg = tavrix::core::BulgarianDateSettings();

// The default today matches the profile tests, so ages and day counts agree between the list and
// the reports.
ProfileValues ValuesOf(const std::string& number, Date today = {2005, 3, 10}) {
    const auto parsed = tavrix::core::CheckCivilNumber(number);
    EXPECT_TRUE(parsed.ok()) << number;
    return ProfileValuesOf(*parsed, today);
}

// Always pushes the text after the last break. A text that ends with "\n" therefore gives a
// trailing empty line, and an empty text gives a single empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

TEST(TextReport, LinesInOrder) {
    const auto v = ValuesOf("8002154530");
    // The text report does not wrap values the way the list does: each label stays on one line,
    // which keeps these line indexes fixed.
    const auto lines = Lines(WriteTextReport(v, "10.03.2005 12:00:00"));
    const std::string rule(100, '-');
    ASSERT_EQ(lines.size(), 40u);  // 38 lines, the empty one and what follows the last break
    EXPECT_EQ(lines[0], "Tavrix 1.5\t\tPellaston");
    EXPECT_EQ(lines[1], rule);
    EXPECT_EQ(lines[2], "ЕГН:\t\t\t8002154530");
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[4], "Рожденна дата:\t\t15, Февруари, 1980 г.");
    EXPECT_EQ(lines[5], "Ден на раждане:\t\tПетък");
    EXPECT_EQ(lines[6], "Пол:\t\t\tЖена");
    EXPECT_EQ(lines[7], "Възраст:\t\t25 г. (9155 дена)");
    EXPECT_EQ(lines[8], "Област:\t\t\tПловдив");
    EXPECT_EQ(lines[9], "Зодия:\t\t\tВодолей");
    EXPECT_TRUE(
        lines[10].starts_with("Хороскопи:\t\tКитайски: Маймуна,  Индиански: Видра,  "
                              "Дървесен: Маслина,  Египетски: Бог МААТ."));
    EXPECT_TRUE(lines[10].ends_with(",  Скандинавски: ПАРИЧКА - скръб"));
    EXPECT_EQ(lines[15],
              "Специфични числа:\tПланетно - 4, Зодиакално - 9, Щастливо - 4, 8, 9, 10, "
              "11, Лична година - 3");
    EXPECT_EQ(lines[17],
              "Критични дни:\t\tЗа - физическо: 9, 20,    емоционално: 11, 25,    "
              "интелектуално: 13, 29");
    EXPECT_EQ(lines[18], "Ден от седмицата:\tСъбота");
    // Aquarius's texts and the 15th's, by their openings.
    EXPECT_TRUE(lines[22].starts_with("Секс:\t\t\tВодолеят се влюбва първо в ума"));
    EXPECT_TRUE(lines[33].starts_with("Обща информация:\tВодолеят е знак на въздушната стихия"));
    EXPECT_TRUE(lines[34].starts_with("Инф. за рожд. дата:\tРодените на 15-о число притежават"));
    EXPECT_TRUE(
        lines[35].starts_with("Предишен живот:\tВ твоя предишен живот ти си бил мъж. Ти си "
                              "бил роден някъде в територията на съвремна Полша"));
    EXPECT_EQ(lines[36], rule);
    EXPECT_EQ(lines[37], "");
    EXPECT_EQ(lines[38], "10.03.2005 12:00:00");
    EXPECT_EQ(lines[39], "");  // the file ends with a line break
}

TEST(TextReport, WhereItDiffersFromTheList) {
    // Below one year the age still carries its day count; outside 1901..1999 the past-life
    // value is empty.
    const auto young = ValuesOf(NumberFor(2004, 6, 10), {2005, 3, 10});
    const auto text = WriteTextReport(young, "x");
    // 10 June 2004 to 10 March 2005 is 30+31+31+30+31+30+31+31+28 = 273 days. The list would show
    // "0 г." alone.
    EXPECT_NE(text.find("\nВъзраст:\t\t0 г. (273 дена)\n"), std::string::npos);
    // The past-life line stays in the report with an empty value.
    EXPECT_NE(text.find("\nПредишен живот:\t\n"), std::string::npos);
    const auto old = WriteTextReport(ValuesOf(NumberFor(1950, 6, 10)), "x");
    EXPECT_NE(old.find("\nПредишен живот:\tВ твоя предишен живот"), std::string::npos);
}

// The saving flow refuses in the order typing does, with the words a user reads.
TEST(ReportFileOf, Refusals) {
    const Date today{2005, 3, 10};
    const tavrix::core::FixedDateSettings bg(kBg);
    // A settings source that always refuses, used to reach the last refusal in the order.
    const tavrix::core::FixedDateSettings none(tavrix::core::Refusal{RefusalKind::NoDateSettings});
    struct Case {
        std::string field;
        const tavrix::core::DateSettingsSource& settings;
        RefusalKind kind;
        std::string message;
    } cases[] = {
        {"80021545", bg, RefusalKind::Incomplete,
         "Напиши валидно ЕГН за да има какво да запиша ..."},
        {"8002154531", bg, RefusalKind::BadCheckDigit,
         "Напиши валидно ЕГН за да има какво да запиша ..."},
        {NumberFor(1985, 2, 29), bg, RefusalKind::CommonYearFebruary29,
         "Грешка в рожденната дата!\n(високосна година - февруари > 28 дена!!!)"},
        {NumberFor(1990, 4, 31), bg, RefusalKind::NoSuchDate, "'31.4.1990' is not a valid date"},
        {"8002154530", none, RefusalKind::NoDateSettings, ""},
    };
    // An incomplete number and a bad check digit give the same message. The settings refusal is
    // expected to carry an empty message.
    for (const auto& c : cases) {
        const auto file = ReportFileOf(c.field, ReportFormat::Text, today, "x", c.settings);
        ASSERT_TRUE(file.Refused(c.kind)) << c.field;
        EXPECT_EQ(file.refusal().message, c.message) << c.field;
    }
    // Blanks around the field are accepted. The HTML bytes start with CR LF, so the line-ending
    // conversion applies to HTML files too.
    const auto file = ReportFileOf(" 8002154530 ", ReportFormat::Html, today, "x", bg);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file->values.sign, tavrix::astro::Sign::Aquarius);
    EXPECT_TRUE(file->bytes.starts_with("<html>\r\n"));
}

TEST(HtmlReport, PageStructure) {
    const auto v = ValuesOf("8002154530");
    const auto page = WriteHtmlReport(v, "10.03.2005 12:00:00");
    EXPECT_TRUE(page.starts_with(
        "<html>\n  <meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">\n"
        "  <meta http-equiv=\"Content-Language\" content=\"bg\">\n  <title>Pellaston</title>\n"
        "<body bgcolor=\"#f0f0f0\">\n<!-- Saved on 10.03.2005 12:00:00 -->\n<p align=\"center\">\n"
        "<h1 align=\"center\"><font color=\"c02000\">Tavrix 1.5</font></h1>\n"
        "<div align=\"ceneter\">\n<table border=\"1\" bordercolor=\"008000\" bgcolor=\"#000000\" "
        "cellspacing=\"0\" cellpadding=\"0\" align=\"center\">\n"
        "  <tr>\n    <td bgcolor=\"#fffeff\"><b>ЕГН</b></td>\n"
        "    <td bgcolor=\"#fffeff\">8002154530</td>\n  </tr>\n"
        "  <tr>\n    <td bgcolor=\"#feffff\"><b>Рожденна дата</b></td>\n"
        "    <td bgcolor=\"#feffff\">15, Февруари, 1980 г.</td>\n  </tr>\n"));
    EXPECT_TRUE(page.ends_with(
        "</table>\n</div>\n<h6 align=\"center\">Web: <a href=\"http://www.tavrix.example/\">"
        "http://www.tavrix.example/</a><br />\nE-Mail: <a href=\"mailto:info@tavrix.example\">"
        "info@tavrix.example</a></h6>\n</p>\n</body>\n</html>"));
    std::size_t rows = 0;
    // Counts table rows: one for the number plus one for each of the 32 profile labels, 33 in all.
    // p is advanced past each match so the same match is not found again.
    for (std::size_t p = 0; (p = page.find("  <tr>\n", p)) != std::string::npos; ++p) ++rows;
    EXPECT_EQ(rows, 33u);
    // Row colours alternate, with odd rows #fffeff and even rows #feffff, counting the number row
    // as row 1. The birth-day info row is row 32, and the past-life row is row 33.
    EXPECT_NE(page.find("    <td bgcolor=\"#feffff\"><b>Инф. за рожд. дата</b></td>\n"),
              std::string::npos);
    EXPECT_NE(page.find("    <td bgcolor=\"#fffeff\"><b>Предишен живот</b></td>\n"),
              std::string::npos);
    EXPECT_NE(page.find("<td bgcolor=\"#fffeff\">Планетно - 4, Зодиакално - 9, Щастливо - 4, 8, 9, "
                        "10, 11, Лична година - 3</td>"),
              std::string::npos);

    const auto young = WriteHtmlReport(ValuesOf(NumberFor(2004, 6, 10)), "x");
    // Outside 1901–1999 the past-life row keeps its cell, left empty.
    EXPECT_NE(young.find("<b>Предишен живот</b></td>\n    <td bgcolor=\"#fffeff\"></td>\n"),
              std::string::npos);
}

TEST(HtmlReport, ValuesAreWrittenAsTheyAre) {
    auto v = ValuesOf("8002154530");
    v.number.region = "\"<b>\"";
    const auto page = WriteHtmlReport(v, "x");
    // The region is inserted without HTML escaping, so the quotes and tag appear in the page as
    // they are.
    EXPECT_NE(page.find(">\"<b>\"</td>"), std::string::npos);
}

TEST(ReportFile, WindowsCodePageAndCrLf) {
    const auto bytes = ReportFileBytes("ЕГН:\t1\nЛАЛЕ – обяснение\n");
    ASSERT_TRUE(bytes.ok());
    // Each "\n" becomes "\r\n", and every letter and the dash become one byte each.
    EXPECT_EQ(*bytes,
              "\xC5\xC3\xCD:\t1\r\n\xCB\xC0\xCB\xC5 \x96 \xEE\xE1\xFF\xF1\xED\xE5\xED\xE8\xE5\r\n");
    // A letter the code page cannot hold makes the whole conversion fail rather than produce a
    // lossy result.
    EXPECT_FALSE(ReportFileBytes("ѝ").ok());
    // A whole report encodes, and every line ends with CR LF.
    const auto page = ReportFileBytes(WriteTextReport(ValuesOf("8510296253"), "x"));
    ASSERT_TRUE(page.ok());
    // Every LF must be preceded by a CR, so no bare line break is left anywhere in a full report.
    for (std::size_t i = 0; i < page->size(); ++i) {
        if ((*page)[i] == '\n') {
            ASSERT_TRUE(i > 0 && (*page)[i - 1] == '\r') << i;
        }
    }
}
