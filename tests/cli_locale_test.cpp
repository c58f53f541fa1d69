// The report's date-and-time line in locales whose text Windows-1251 cannot hold. The locales
// are compiled into a scratch folder (LOCPATH), so the system needs none of them installed.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "FileTestSupport.h"
#include "Spawn.h"

using tavrix::test::ScratchFolder;
using tavrix::test::Spawn;

namespace {

const std::string kCli = TAVRIX_CLI;

// The last line of a text report, or the saving time of an HTML one.
std::string DateTimeLine(const std::string& report) {
    const auto saved = report.find("<!-- Saved on ");
    if (saved != std::string::npos) {
        const auto start = saved + 14;
        return report.substr(start, report.find(" -->", start) - start);
    }
    std::string text = report;
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text.substr(text.rfind("\r\n") + 2);
}

}  // namespace

TEST(ReportLocale, NumericDateAndTimeWhereTheLocalesCannotBeWritten) {
    ScratchFolder locales;
    for (const std::string locale : {"el_GR", "ja_JP"}) {
        const auto built = Spawn(
            {"/usr/bin/localedef", "-i", locale, "-f", "UTF-8", locales / (locale + ".UTF-8")});
        if (built.status != 0) GTEST_SKIP() << "localedef " << locale << ": " << built.err;
        for (const bool html : {false, true}) {
            std::vector<std::string> argv{kCli, "report", "8002154530", "--today", "2005-03-10"};
            if (html) argv.push_back("--html");
            tavrix::test::SpawnOptions options;
            options.environment = {"LOCPATH=" + locales.path(), "LC_ALL=" + locale + ".UTF-8"};
            const auto run = Spawn(argv, options);
            EXPECT_EQ(run.status, 0) << locale << ": " << run.err;
            EXPECT_TRUE(std::regex_match(DateTimeLine(run.out),
                                         std::regex(R"(10\.03\.2005 \d\d:\d\d:\d\d)")))
                << locale << ": " << DateTimeLine(run.out);
        }
    }
    // Where the locale's text can be written, it stays: the C locale's %x %X.
    tavrix::test::SpawnOptions c;
    c.environment = {"LC_ALL=C"};
    const auto run = Spawn({kCli, "report", "8002154530", "--today", "2005-03-10"}, c);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(std::regex_match(DateTimeLine(run.out), std::regex(R"(03/10/05 \d\d:\d\d:\d\d)")))
        << DateTimeLine(run.out);
}
