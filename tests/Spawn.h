#pragma once
// Runs a program with its standard streams where a test wants them, without a shell between.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace tavrix::test {

struct Spawned {
    int status = -1;  // the exit status, or -1 when the program did not exit normally
    std::string out;  // standard output, when it was captured
    std::string err;  // standard error
};

struct SpawnOptions {
    std::string input;                     // standard input
    int outFd = -1;                        // standard output goes here; captured when -1
    bool ignoreSigpipe = false;            // as a shell with `trap '' PIPE` starts its commands
    std::vector<std::string> environment;  // NAME=VALUE added to this process's
    std::function<void()> inChild;         // runs in the child just before exec (a limit...)
};

inline std::string ReadFd(int fd) {
    std::string text;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

// Input and captured output go through temporary files, so that no pipe can fill and stall.
inline Spawned Spawn(const std::vector<std::string>& argv, const SpawnOptions& options = {}) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(options.input.data(), 1, options.input.size(), in);
    std::fflush(in);
    std::rewind(in);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(fileno(in), 0);
        ::dup2(options.outFd >= 0 ? options.outFd : fileno(out), 1);
        ::dup2(fileno(err), 2);
        std::signal(SIGPIPE, options.ignoreSigpipe ? SIG_IGN : SIG_DFL);
        for (const auto& variable : options.environment) ::putenv(strdup(variable.c_str()));
        if (options.inChild) options.inChild();
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    Spawned result;
    int raw = 0;
    if (child > 0 && ::waitpid(child, &raw, 0) == child && WIFEXITED(raw))
        result.status = WEXITSTATUS(raw);
    std::rewind(out);
    std::rewind(err);
    result.out = ReadFd(fileno(out));
    result.err = ReadFd(fileno(err));
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return result;
}

}  // namespace tavrix::test
