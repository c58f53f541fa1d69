// Golden files: the whole text report, the whole HTML report and every list row of a few
// numbers, as tavrix-cli writes them, compared byte for byte with the files in fixtures/.
//
// The numbers: 8002154530 and 7501010004 (the worked examples); 0042291054 (a woman born on
// 29 February 2000, less than a year old on the day given, no past life); 8523059268 (a man born
// in 1885 under a code of no region); 1601107419 (10 January 1916, whose past-life year has a
// leading blank); and 5184739260, the code that lists every sign.
//
// Only the report's current date and time cannot be fixed from the command line: the test
// replaces that one text (the last line of the text report, the "Saved on" comment of the page)
// with {NOW} before comparing, and the fixtures hold {NOW} there. Everything else is compared as
// written, with LC_ALL=C.
//
// Each fixture was checked once by hand against the rules before it was committed:
// - Personal facts: the birth-date text, the weekday of birth (Петък, Сряда, Вторник, Четвъртък,
//   Понеделник, from the calendar), the sex from the ninth digit, the age and the day count
//   (9155, 18263, 276, 51160 and 36546 days, added up by years and leap days), the region of
//   positions 7-9 and the empty region of code 926. The list shows "0 г." below one year where
//   the report keeps the day count.
// - Sign and horoscopes from the cut-off tables (Водолей, Козирог, Риби); the Chinese animal with
//   the year beginning on 1 February (1974 for 1 January 1975, 1915 for 10 January 1916, Петел
//   for 1885); the totem, tree, god and flower from their day ranges.
// - The personal year by its digit sum (3, 6, 8, 3, 6) and the critical days by the period
//   arithmetic, among them the March 2005 example and a month whose intellectual list holds one
//   day (16).
// - The sign facts of each sign against the sign tables (motto, keyword, element, planet, the
//   three numbers, fateful years, weekday, colour, metal, aroma, organs, traits, plants); the long
//   texts are those of the same sign, the same in all three outputs and in the listing of all
//   signs; the day text is the one of the birth day.
// - Past life: the chains of the worked examples (15.2.1980: R, 1, 37 Полша, D1, 1375; 10.1.1916:
//   N, 7, 70 Южна Африка, A7, " 925") and of 1.1.1975 (X, position 5, 23 Франция, C5, 1800); the
//   openings of the profile and the lesson; no reading for 1885 and 2000.
// - Form: every label and its tabs against the text report's line formats; the three rules of
//   100 hyphens, the empty line and the line ends CR LF; the HTML pieces in order, 33 rows with
//   their labels, colours alternating from "#fffeff", the same values as the text report, the
//   horoscope and number cells in their own formats, no line break after </html>; the list's
//   labels in order, the horoscopes joined by ",   ", the numbers as "Планетно - 4.  Зодиакално -
//   9. ...", every value cut into rows of at most 67 characters after its last blank, and the
//   eight past-life rows joining into the report's one line; the listing of all signs as twelve
//   blocks of 28 entries and the 31 day texts.
// The tab counts, the cuts at 67 characters and the agreement between the outputs were checked
// with a one-off script written from the rules alone; the values above by hand.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Run {
    int status = -1;
    std::string out;
};

Run Cli(const std::string& args) {
    const std::string command = "LC_ALL=C " + std::string(TAVRIX_CLI) + " " + args;
    std::FILE* p = popen(command.c_str(), "r");
    Run run;
    if (!p) return run;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) run.out.append(buf, n);
    const int raw = pclose(p);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TAVRIX_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << "no fixture " << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text report ends with the current date and time on a line of its own.
std::string MaskLastLine(std::string text) {
    const std::size_t end = text.rfind("\r\n");
    const std::size_t start = end == std::string::npos ? end : text.rfind("\r\n", end - 1);
    EXPECT_TRUE(start != std::string::npos && end == text.size() - 2 && end > start + 2)
        << "no date-time line";
    if (start == std::string::npos || end <= start + 2) return text;
    return text.replace(start + 2, end - start - 2, "{NOW}");
}

// The page holds it in its "Saved on" comment.
std::string MaskSavedOn(std::string page) {
    const std::string open = "<!-- Saved on ";
    const std::size_t start = page.find(open);
    const std::size_t end = start == std::string::npos ? start : page.find(" -->\r\n", start);
    EXPECT_TRUE(end != std::string::npos && end > start + open.size()) << "no Saved on comment";
    if (end == std::string::npos) return page;
    return page.replace(start + open.size(), end - start - open.size(), "{NOW}");
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start + 1));
    lines.push_back(text.substr(start));
    return lines;
}

// A line with its line end shown as \r and \n.
std::string Shown(std::string line) {
    for (std::size_t p; (p = line.find_first_of("\r\n")) != std::string::npos;)
        line.replace(p, 1, line[p] == '\r' ? "\\r" : "\\n");
    return line;
}

// Names the first line that differs, then compares every byte.
void ExpectSameBytes(const std::string& fixture, const std::string& actual) {
    const auto want = Lines(Fixture(fixture));
    const auto got = Lines(actual);
    for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
        if (want[i] != got[i]) {
            ADD_FAILURE() << fixture << ", line " << i + 1 << "\n  expected: " << Shown(want[i])
                          << "\n  actual:   " << Shown(got[i]);
            break;
        }
    }
    EXPECT_EQ(got.size(), want.size()) << fixture << ": number of lines";
    EXPECT_TRUE(Fixture(fixture) == actual) << fixture << " differs";
}

struct Person {
    const char* number;
    const char* today;
};

constexpr Person kPeople[] = {
    {"8002154530", "2005-03-10"}, {"7501010004", "2025-01-01"}, {"0042291054", "2000-12-01"},
    {"8523059268", "2025-03-31"}, {"1601107419", "2016-01-31"},
};

std::string Base(const Person& p) {
    return std::string(p.number) + "." + p.today;
}

}  // namespace

TEST(Golden, TextReports) {
    for (const auto& p : kPeople) {
        SCOPED_TRACE(p.number);
        const auto run = Cli(std::string("report ") + p.number + " --today " + p.today);
        ASSERT_EQ(run.status, 0);
        ExpectSameBytes(Base(p) + ".report.txt", MaskLastLine(run.out));
    }
}

TEST(Golden, HtmlReports) {
    for (const auto& p : kPeople) {
        SCOPED_TRACE(p.number);
        const auto run = Cli(std::string("report ") + p.number + " --html --today " + p.today);
        ASSERT_EQ(run.status, 0);
        ExpectSameBytes(Base(p) + ".report.htm", MaskSavedOn(run.out));
    }
}

TEST(Golden, ProfileRows) {
    for (const auto& p : kPeople) {
        SCOPED_TRACE(p.number);
        const auto run = Cli(std::string("profile ") + p.number + " --today " + p.today);
        ASSERT_EQ(run.status, 0);
        ExpectSameBytes(Base(p) + ".profile.txt", run.out);
    }
}

TEST(Golden, TheListingOfAllSigns) {
    const auto run = Cli("profile 5184739260");
    ASSERT_EQ(run.status, 0);
    ExpectSameBytes("5184739260.profile.txt", run.out);
}
