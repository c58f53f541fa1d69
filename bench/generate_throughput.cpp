// Throughput and memory of `tavrix-cli generate` in its range form: every number of 1901-2099
// to /dev/null and through a pipe, the whole 1800-2199 span, the count of the whole span, and
// large and small random draws. Each figure is the best of three runs, in wall-clock time and
// in CPU time (which a busy machine disturbs less); memory is the peak resident size of the
// tavrix-cli process.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

struct Run {
    double seconds = 1e30;     // wall-clock time
    double cpuSeconds = 1e30;  // user and system time of tavrix-cli (and the pipe's reader)
    long peakKilobytes = 0;
};

double SecondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// Runs `command` with /bin/sh; the command ends in an `exec` of tavrix-cli, so the peak
// resident size waited for is that of tavrix-cli itself.
Run Once(const std::string& command) {
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::fprintf(stderr, "cannot run: %s\n", command.c_str());
        std::exit(2);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(2);
    }
    return {std::chrono::duration<double>(end - start).count(),
            SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime), usage.ru_maxrss};
}

Run Best(const std::string& command) {
    Run best;
    for (int i = 0; i < 3; ++i) {
        const Run r = Once(command);
        if (r.seconds < best.seconds) best.seconds = r.seconds;
        if (r.cpuSeconds < best.cpuSeconds) best.cpuSeconds = r.cpuSeconds;
        if (r.peakKilobytes > best.peakKilobytes) best.peakKilobytes = r.peakKilobytes;
    }
    return best;
}

void Report(const char* what, double numbers, const Run& r) {
    std::printf("%-38s %7.3f s %7.1f M/s   CPU %7.3f s %7.1f M/s   peak %4.1f MB\n", what,
                r.seconds, numbers / r.seconds / 1e6, r.cpuSeconds, numbers / r.cpuSeconds / 1e6,
                static_cast<double>(r.peakKilobytes) / 1024.0);
}

}  // namespace

int main() {
    const std::string cli = TAVRIX_CLI;
    const std::string range = " generate --from 1901-01-01 --to 2099-12-31";
    const double numbers1901 = 72684.0 * 926;   // days of 1901-2099 times numbers a day
    const double numbers1800 = 146097.0 * 926;  // of 1800-2199

    Report("1901-2099 to /dev/null", numbers1901, Best("exec " + cli + range + " > /dev/null"));
    // The pipe's reader is timed too, so this is the slower of the two programs.
    Report("1901-2099 through a pipe to cat", numbers1901,
           Best("exec " + cli + range + " | cat > /dev/null"));
    Report("1800-2199 to /dev/null", numbers1800,
           Best("exec " + cli + " generate --from 1800-01-01 --to 2199-12-31 > /dev/null"));
    Report("1800-2199 --random 1000000 --seed 1", 1e6,
           Best("exec " + cli +
                " generate --from 1800-01-01 --to 2199-12-31 --random 1000000 --seed 1"
                " > /dev/null"));
    Report("1800-2199 --random 1000 --seed 1", 1e3,
           Best("exec " + cli +
                " generate --from 1800-01-01 --to 2199-12-31 --random 1000 --seed 1 > /dev/null"));
    const Run count =
        Best("exec " + cli + " generate --from 1800-01-01 --to 2199-12-31 --count > /dev/null");
    std::printf("%-38s %7.1f ms for the whole process       peak %4.1f MB\n", "1800-2199 --count",
                count.seconds * 1e3, static_cast<double>(count.peakKilobytes) / 1024.0);
    return 0;
}
