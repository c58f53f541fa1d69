/*
 * Prints the all-signs rows one per line and refuses any argument.
 */
#include "cli/SignsCommand.h"

#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "profile/ProfileEntries.h"

namespace tavrix::cli {

int RunSigns(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    // Only the first argument is named, e.g. "signs x" gives unexpected argument 'x'.
    if (!args.empty()) return UsageError(err, "unexpected argument '" + std::string(args[0]) + "'");
    Output output(out);
    for (const auto& row : profile::RowsOf(profile::AllSignsEntries()))
        output.Line(profile::RowText(row));
    return output.Finish(err, 0);
}

}  // namespace tavrix::cli
