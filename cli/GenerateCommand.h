#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// `generate DAY MONTH YEAR REGION SEX`: every valid number for the birth date, the region (its
// name, or its place 0..27 in the region list) and the sex ("мъж"/"m" or "жена"/"f"), one per
// line, as the generator window lists them. Returns 0, 1 for a refused date (the message on
// `err`), or 2 for a usage error or an output that could not be written whole (the reason on
// `err`). With options (--from ...), RunGenerateRange (cli/GenerateRangeCommand.h).
int RunGenerate(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
