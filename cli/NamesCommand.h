#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// `names [NAME...]`: the whole dictionary as NAME<TAB>MEANING lines in dictionary order, or the
// entries of each NAME (any case, Cyrillic or the official Latin transliteration), name by
// name. Returns 0, 1 when a NAME has no entry (said on `err`), 2 when the output cannot be
// written.
int RunNames(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
