#pragma once
// A disagreement found by a fuzz target: said on standard error, then an abort, which libFuzzer
// reports as a crash and saves the input of.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition, what)                                                            \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "disagreement: %s (%s, %s:%d)\n", what, #condition, __FILE__, \
                         __LINE__);                                                            \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
