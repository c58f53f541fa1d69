#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// `profile NUMBER [--today YYYY-MM-DD]`: prints the rows the main window's list would hold once
// NUMBER is typed, one per line as label|value. Returns 0, 1 for a refused number (its message
// on `err`), or 2 for a usage error or an output that could not be written whole (the reason on
// `err`). With "--json", RunProfileJson (cli/ProfileJson.h).
int RunProfile(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
