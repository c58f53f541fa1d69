#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/LineReader.h"

namespace tavrix::cli {

// Checks the numbers given, or one number per line of `in` when there are none, and writes one
// tab-separated line per number to `out`: exactly one per argument or input line (with "--json"
// among `args`, one JSON object per line instead), the echoed number's control characters
// escaped. A line longer than kLongestLine is incomplete, echoed shortened. Records go out as the
// input arrives: whenever reading on would wait, and after each one at a terminal. Returns 0
// when all are valid, 1 when any is not, and 2 for an unknown or repeated option, or when the
// input cannot be read or the output cannot be written (then saying why on `err`). `blockSize`
// is how much input is read at a time at most.
int RunCheck(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
             std::FILE* err, std::size_t blockSize = kLineBlockSize);

}  // namespace tavrix::cli
