#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// `signs`: the all-signs listing, the rows the main window shows for its bonus code, one per
// line as LABEL|VALUE. Returns 0, or 2 for an argument or output that cannot be written.
int RunSigns(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
