// Throughput of `tavrix-cli check` and `check --json` over a file of random ten-digit numbers,
// against simply reading the same file with `wc -l`. Usage: bench_check [COUNT] (default 10
// million).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// Times the whole shell command, start-up included. Only a status of -1 (the shell could not run)
// ends the program; a command that fails is still timed.
double Seconds(const std::string& command) {
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const auto end = std::chrono::steady_clock::now();
    if (status == -1) {
        std::fprintf(stderr, "cannot run: %s\n", command.c_str());
        std::exit(2);
    }
    return std::chrono::duration<double>(end - start).count();
}

// Keeps the fastest of `runs` timings. With zero runs the result stays 1e30.
double Best(const std::string& command, int runs) {
    double best = 1e30;
    for (int i = 0; i < runs; ++i) best = std::min(best, Seconds(command));
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    // A non-numeric COUNT becomes 0 through atol.
    const long count = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    const std::string file = "/tmp/tavrix-bench-numbers.txt";
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (!f) return 2;
        // The fixed seed makes every run write the same numbers.
        std::mt19937_64 random(20261213);
        std::uniform_int_distribution<long long> digits(0, 9'999'999'999LL);
        char line[16];
        for (long i = 0; i < count; ++i) {
            // %010lld pads to ten digits, so each line is exactly 11 bytes with its newline. The
            // 16-byte buffer holds those 11 bytes plus the terminating NUL.
            std::snprintf(line, sizeof line, "%010lld\n", digits(random));
            std::fwrite(line, 1, 11, f);
        }
        std::fclose(f);
    }
    // Warm the page cache first so both commands read from memory.
    Seconds("cat " + file + " > /dev/null");
    // TAVRIX_CLI names the command that is run. Output goes to /dev/null so that writing it costs
    // nothing beyond the program's own work.
    const double check = Best(std::string(TAVRIX_CLI) + " check < " + file + " > /dev/null", 3);
    const double json =
        Best(std::string(TAVRIX_CLI) + " check --json < " + file + " > /dev/null", 3);
    const double wc = Best("wc -l < " + file + " > /dev/null", 3);
    std::printf("numbers:            %ld\n", count);
    std::printf("tavrix-cli check:   %.3f s, %.1f million numbers/s\n", check,
                static_cast<double>(count) / check / 1e6);
    std::printf("check --json:       %.3f s, %.1f million numbers/s\n", json,
                static_cast<double>(count) / json / 1e6);
    std::printf("wc -l:              %.3f s, %.1f million lines/s\n", wc,
                static_cast<double>(count) / wc / 1e6);
    // Above 1 means check takes longer than merely reading the file.
    std::printf("check / wc -l time: %.2f\n", check / wc);
    // The numbers file is deleted only after all timings are printed.
    std::remove(file.c_str());
    return 0;
}
