/*
 * Runs the `generate` command and picks one of its two forms. RunGenerate looks for an option
 * among the arguments before the first lone "--". If it finds one, it passes the unchanged list to
 * RunGenerateRange. Otherwise it drops that "--" and gives the operands to RunGenerateDate. That
 * function needs exactly five operands, resolves the region and the sex, and asks the generator
 * for the date's numbers. It prints them one per line and ends through Output, so a failed write
 * becomes status 2.
 */
#include "cli/GenerateCommand.h"

#include <algorithm>
#include <string>

#include "cli/Arguments.h"
#include "cli/GenerateRangeCommand.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "generator/BulkGeneration.h"
#include "generator/Generation.h"

namespace tavrix::cli {

namespace {

// The first form: DAY MONTH YEAR REGION SEX, options and "--" taken out.
int RunGenerateDate(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    if (args.size() != 5) return UsageError(err, "generate wants DAY MONTH YEAR REGION SEX");
    const auto region = generator::RegionPlaceOf(args[3]);
    if (!region) return UsageError(err, "no region '" + std::string(args[3]) + "'");
    const auto sex = generator::SexIndexOfWord(args[4]);
    if (!sex) return UsageError(err, "the sex is мъж (m) or жена (f)");
    // Sex index 0 means a man; every other index leaves `male` false.
    const bool male = *sex == 0;

    const auto result = generator::GenerateNumbers(
        {std::string(args[0]), std::string(args[1]), std::string(args[2]), *region, male},
        EnvironmentDateSettings());
    // A refused date is status 1 with the generator's own message; nothing has been written to
    // `out` by then.
    if (!result) {
        PrintLine(err, result.refusal().message);
        return 1;
    }
    Output output(out);
    for (const auto& number : result->numbers) output.Line(number);
    return Finish(output, err, 0);
}

}  // namespace

int RunGenerate(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    // An option before a lone "--" asks for a range; after it every argument is an operand.
    const auto end = std::find(args.begin(), args.end(), "--");
    // Only arguments before the first "--" are scanned. For ["--", "--from"] the loop sees
    // nothing, so the date form gets ["--from"] and fails the count of five.
    for (auto a = args.begin(); a != end; ++a)
        if (a->starts_with("--")) return RunGenerateRange(args, out, err);
    std::vector<std::string_view> operands(args.begin(), end);
    // Only the first "--" is removed; a later "--" stays as an operand.
    if (end != args.end()) operands.insert(operands.end(), end + 1, args.end());
    return RunGenerateDate(operands, out, err);
}

}  // namespace tavrix::cli
