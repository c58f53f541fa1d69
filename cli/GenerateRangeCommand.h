#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// `generate --from YYYY-MM-DD --to YYYY-MM-DD [--region R]... [--sex m|f]
//  [--count | --random N [--seed S]]`: every valid number of every date in the range (1800 to
// 2199), by date, then code, one a line; or how many there are; or N of them drawn at random,
// distinct, in the same order. Returns 0, or 2 for a usage error or output that cannot be
// written.
int RunGenerateRange(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
