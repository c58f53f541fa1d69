#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace tavrix::cli {

// `report NUMBER [--html] [--today YYYY-MM-DD] [--output FILE]`: writes the text report (or the
// HTML page) of NUMBER as the save command does, Windows-1251 with CR LF, to FILE or to
// standard output. FILE is replaced whole or not at all (core::WriteFileAtomically). Returns
// 0, 1 for a refused number or a file that cannot be written (the message on `err`), or 2 for
// a usage error or an output that could not be written whole (the reason on `err`).
int RunReport(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
