// Where the secondary windows open on a real X display (Xvfb), where a window's frame is not
// known before it is first shown. Skipped where Xvfb is missing.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "PromptsRecorder.h"
#include "about/AboutWindow.h"
#include "app/WindowSet.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "generator/GeneratorWindow.h"
#include "names/NamesWindow.h"

// Passed to posix_spawnp so that Xvfb inherits the test's environment.
extern char** environ;

namespace {

// Set by main before any test runs, and only once Xvfb has reported its display number; otherwise
// the test skips.
bool displayReady = false;

TEST(PlacementOnX11, EveryShowingIsCentredOnTheMainWindow) {
    if (!displayReady) GTEST_SKIP() << "needs Xvfb";
    tavrix::test::PromptsRecorder prompts;
    const tavrix::core::FixedClock clock(tavrix::core::Date{2005, 3, 10});
    const tavrix::core::FixedDateSettings settings;
    tavrix::app::WindowSet windows({prompts, clock, settings, [] { return 1024; }});
    windows.ShowMainWindow();
    auto& form = *windows.ZodForm;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::pair<QPushButton*, QDialog*> pairs[] = {{form.Button3, windows.GenForm},
                                                       {form.Button4, windows.NameForm},
                                                       {form.Button1, windows.AboutForm}};
    // Two positions of the main window show that the dialogs follow it rather than a fixed place
    // on the screen.
    for (const QPoint mainAt : {QPoint(100, 80), QPoint(250, 300)}) {
        form.move(mainAt);
        // Gives the X server time to apply the move before the main window's geometry is read.
        QTest::qWait(50);
        // Each dialog is opened twice: the first showing is when its frame is not yet known, and
        // the second covers a window shown before.
        for (int showing = 0; showing < 2; ++showing)
            for (auto [button, dialog] : pairs) {
                QRect shownAt;
                // shownAt is read right after the click, so this must run before the click
                // returns. Queued with zero delay, it fires in the first event loop the click
                // spins, waits for the dialog to be exposed, records its geometry and closes it.
                QTimer::singleShot(0, dialog, [&, d = dialog] {
                    EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
                    shownAt = d->geometry();
                    d->close();
                });
                QTest::mouseClick(button, Qt::LeftButton);
                // The one-pixel tolerance allows for halving an odd size difference; for example,
                // centres 195.5 px apart round either way.
                const QPoint offset = shownAt.center() - form.geometry().center();
                EXPECT_TRUE(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1)
                    << dialog->objectName().toStdString() << " showing " << showing << ": "
                    << offset.x() << ',' << offset.y();
            }
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing tests needs no display, so no Xvfb is started then.
    const bool listing = ::testing::GTEST_FLAG(list_tests);
    // Xvfb picks a free display and writes its number to descriptor 3.
    pid_t xvfb = -1;
    if (!listing && std::system("command -v Xvfb >/dev/null 2>&1") == 0) {
        int fds[2];
        if (pipe(fds) == 0) {
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // The pipe's write end becomes descriptor 3 in the child, to match -displayfd 3.
            posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
            std::vector<std::string> args{"Xvfb", "-displayfd",  "3",         "-screen",
                                          "0",    "1024x768x24", "-nolisten", "tcp"};
            std::vector<char*> argvX;
            for (auto& a : args) argvX.push_back(a.data());
            argvX.push_back(nullptr);
            if (posix_spawnp(&xvfb, "Xvfb", &actions, nullptr, argvX.data(), environ) != 0)
                xvfb = -1;
            posix_spawn_file_actions_destroy(&actions);
            // Closing the parent's copy of the write end lets read see end of file if Xvfb exits
            // without writing a number.
            close(fds[1]);
            std::string display;
            char c;
            while (xvfb > 0 && read(fds[0], &c, 1) == 1 && c != '\n') display += c;
            close(fds[0]);
            if (!display.empty()) {
                // The number read becomes DISPLAY ":N", and the xcb platform makes Qt use that X
                // server.
                setenv("DISPLAY", (":" + display).c_str(), 1);
                setenv("QT_QPA_PLATFORM", "xcb", 1);
                displayReady = true;
            }
        }
    }
    // Without a display, the offscreen platform still lets QApplication be built, so the test can
    // report its skip.
    if (!displayReady) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    // The server is ended and waited for, so that no zombie process is left behind.
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return result;
}
