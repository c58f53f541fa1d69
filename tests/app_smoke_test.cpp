// The real program on a real X display (Xvfb): typed into with real key events, looked at with
// a screenshot, and closed with Esc. Skipped where Xvfb or xdotool is missing.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool Have(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Starts a program with the current environment; returns its process id.
pid_t Spawn(const std::vector<std::string>& args, int extraFd = -1) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (extraFd >= 0) posix_spawn_file_actions_adddup2(&actions, extraFd, 3);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Runs a command line and returns what it prints.
std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Waits up to `limit` for the process to end; its exit status, or -1 when it is still running.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        std::this_thread::sleep_for(50ms);
    }
    return -1;
}

struct Process {
    pid_t pid = -1;
    ~Process() {
        if (pid > 0 && WaitFor(pid, 0ms) < 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

int CountPixels(const QImage& image, QRect area, QColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.valid(x, y) && image.pixelColor(x, y) == colour;
    return count;
}

}  // namespace

TEST(Smoke, TypeANumberSeeTheProfileAndLeaveWithEscape) {
    if (!Have("Xvfb") || !Have("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";

    // Xvfb picks a free display and writes its number to descriptor 3.
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    Process xvfb{Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten",
                        "tcp"},
                       pipeFds[1])};
    close(pipeFds[1]);
    ASSERT_GT(xvfb.pid, 0);
    std::string display;
    char c;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') display += c;
    close(pipeFds[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    Process tavrix{Spawn({TAVRIX_BIN})};
    ASSERT_GT(tavrix.pid, 0);
    const std::string window =
        Output("timeout 30 xdotool search --sync --onlyvisible --name 'Tavrix 1.5 Final' | head -n 1");
    ASSERT_FALSE(window.empty()) << "the main window did not appear";
    const std::string id = window.substr(0, window.find('\n'));
    Output("xdotool windowfocus --sync " + id + " 2>/dev/null");
    Output("xdotool type --delay 40 --window " + id + " 8510296253");  // a woman born in Scorpio

    int argc = 1;
    char name[] = "smoke_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QRect area(0, 0, 1024, 768);
    QImage shot;
    int brown = 0;
    for (int attempt = 0; attempt < 100 && brown < 300; ++attempt) {
        std::this_thread::sleep_for(100ms);
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        brown = CountPixels(shot, area, QColor(119, 95, 65));
    }
    shot.save(QStringLiteral("smoke_test_screenshot.png"));
    EXPECT_GE(brown, 300) << "no profile values in the screenshot (smoke_test_screenshot.png)";
    // The icon column's pictures are drawn in dark red.
    EXPECT_GT(CountPixels(shot, area, QColor(0x8b, 0, 0)), 50);
    EXPECT_EQ(WaitFor(tavrix.pid, 0ms), -1) << "the program ended early";

    Output("xdotool key --window " + id + " Escape");
    const int status = WaitFor(tavrix.pid, 10s);
    EXPECT_EQ(status, 0) << "Esc did not end the program cleanly";
    tavrix.pid = -1;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
