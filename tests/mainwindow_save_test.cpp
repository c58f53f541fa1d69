// The save command when the file cannot be written, and its date-and-time line in a locale
// whose text the report's code page cannot hold.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <csignal>
#include <cstdlib>

#include "FileTestSupport.h"
#include "PromptsRecorder.h"
#include "Spawn.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/MainWindow.h"

using tavrix::test::Names;
using tavrix::test::ReadWhole;
using tavrix::test::ScratchFolder;
using tavrix::test::WriteWhole;

namespace {

const std::string kOld = "<html>the old report</html>";

struct Window {
    tavrix::test::PromptsRecorder prompts;
    tavrix::core::FixedClock clock{tavrix::core::DateTime{{2005, 3, 10}, 14, 5, 9}};
    tavrix::core::FixedDateSettings dateSettings;
    tavrix::mainwindow::TZodForm form{{prompts, clock, dateSettings, [] { return 1024; }}};

    Window() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        for (char c : std::string("8002154530")) QTest::keyClick(form.MaskEdit1, c);
        prompts.Clear();
    }
    // Saves as HTML under `name` (".htm" is added), replacing a file that is there, and answers
    // Yes to opening it.
    void Save(const std::string& name) {
        prompts.saveFilter = 0;
        prompts.saveAnswers = {QString::fromStdString(name)};
        prompts.yesNoAnswers = {true, true};
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    }
};

QString CannotSave(const std::string& path, const char* reason) {
    return QStringLiteral("Файлът %1 не може да бъде записан: %2")
        .arg(QString::fromStdString(path), QString::fromUtf8(reason));
}

const QString kOpenIt = QStringLiteral("Да отворя ли файла?");

}  // namespace

// The 8 KiB tmpfs holding an old report: the message, no offer to open, the old file whole and
// nothing else left.
TEST(SaveFailure, FullDisk) {
    ScratchFolder dir;
    const std::string why = tavrix::test::MountTmpfs(dir.path(), "size=8k,mode=0755");
    if (!why.empty()) GTEST_SKIP() << "no tmpfs: " << why;
    WriteWhole(dir / "r.htm", kOld);
    Window w;
    w.Save(dir / "r");
    EXPECT_EQ(w.prompts.errors,
              QStringList{CannotSave(dir / "r.htm", "няма свободно място на диска")});
    EXPECT_FALSE(w.prompts.questions.contains(kOpenIt));
    EXPECT_TRUE(w.prompts.opened.isEmpty());
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));
}

// The same without privileges: a file-size limit makes the write fail past 4 KiB, after the
// first 4 KiB of the report went out.
TEST(SaveFailure, WriteCutShort) {
    ScratchFolder dir;
    WriteWhole(dir / "r.htm", kOld);
    Window w;
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    w.Save(dir / "r");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(w.prompts.errors, QStringList{CannotSave(dir / "r.htm", "файлът е твърде голям")});
    EXPECT_FALSE(w.prompts.questions.contains(kOpenIt));
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));
}

// Each place that cannot take the file gets its reason in Bulgarian, and loses nothing.
TEST(SaveFailure, PlacesThatCannotTakeTheFile) {
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "folder.htm");
    std::filesystem::create_directory(dir / "closed");
    WriteWhole(dir / "closed/r.htm", kOld);
    const char* closedReason = "достъпът е отказан";
    if (::geteuid() == 0) {
        // Root writes through permission bits: a read-only file system stops it.
        if (!tavrix::test::MountTmpfs(dir / "closed", "size=64k").empty())
            GTEST_SKIP() << "root, and no tmpfs for a read-only folder";
        WriteWhole(dir / "closed/r.htm", kOld);
        ASSERT_TRUE(tavrix::test::RemountReadOnly(dir / "closed"));
        closedReason = "файловата система е само за четене";
    } else {
        ::chmod((dir / "closed").c_str(), 0555);
    }
    struct Case {
        std::string name;
        const char* reason;
    } cases[] = {
        {dir / "closed/r", closedReason},
        {dir / "missing/r", "няма такава папка"},
        {dir / "folder", "това е папка"},
    };
    for (const auto& c : cases) {
        Window w;
        w.Save(c.name);
        EXPECT_EQ(w.prompts.errors, QStringList{CannotSave(c.name + ".htm", c.reason)});
        EXPECT_FALSE(w.prompts.questions.contains(kOpenIt));
    }
    EXPECT_EQ(ReadWhole(dir / "closed/r.htm"), kOld);
    EXPECT_EQ(Names(dir / "closed"), (std::set<std::string>{"r.htm"}));
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"closed", "folder.htm"}));
    EXPECT_TRUE(Names(dir / "folder.htm").empty());
}

TEST(SaveCommand, WritesThroughALinkKeepingTheMode) {
    ScratchFolder dir;
    WriteWhole(dir / "real.htm", kOld, 0600);
    std::filesystem::create_symlink("real.htm", dir / "r.htm");
    Window w;
    w.Save(dir / "r");
    EXPECT_TRUE(w.prompts.errors.isEmpty()) << w.prompts.errors.join(' ').toStdString();
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "r.htm"));
    EXPECT_TRUE(ReadWhole(dir / "real.htm")->starts_with("<html>\r\n"));
    EXPECT_EQ(tavrix::test::ModeOf(dir / "real.htm"), 0600u);
    EXPECT_EQ(w.prompts.questions.back(), kOpenIt);
}

// In a Greek locale the long time format ends in "μ.μ.", which Windows-1251 cannot hold: the
// report is still written, with the numeric date and time. Qt reads the locale once, at
// start-up, so the test runs itself again in that locale.
TEST(SaveCommand, NumericDateAndTimeWhereTheLocalesCannotBeWritten) {
    if (std::getenv("TAVRIX_SAVE_IN_LOCALE") == nullptr) {
        tavrix::test::SpawnOptions options;
        options.environment = {"TAVRIX_SAVE_IN_LOCALE=1", "LC_ALL=el_GR.UTF-8",
                               "QT_QPA_PLATFORM=offscreen"};
        const auto run = tavrix::test::Spawn(
            {"/proc/self/exe",
             "--gtest_filter=SaveCommand.NumericDateAndTimeWhereTheLocalesCannotBeWritten"},
            options);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("[  PASSED  ] 1 test"), std::string::npos) << run.out;
        return;
    }
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("el_GR"));
    ScratchFolder dir;
    Window w;
    w.prompts.saveFilter = 1;  // the text report
    w.prompts.saveAnswers = {QString::fromStdString(dir / "r")};
    w.prompts.yesNoAnswers = {false};
    QTest::mouseClick(w.form.Button2, Qt::LeftButton);
    EXPECT_TRUE(w.prompts.errors.isEmpty()) << w.prompts.errors.join(' ').toStdString();
    const auto report = ReadWhole(dir / "r.txt");
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->ends_with("\r\n\r\n10.03.2005 14:05:09\r\n")) << *report;
}
