#include "cli/GenerateCommand.h"

#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "core/Integers.h"
#include "generator/Generation.h"

namespace tavrix::cli {
namespace {

int RegionIndex(std::string_view text) {
    for (std::size_t i = 0; i < core::RegionTable.size(); ++i)
        if (core::RegionTable[i].name == text) return static_cast<int>(i);
    const auto number = core::ReadWholeInteger(text);
    if (number && *number >= 0 && *number < static_cast<int>(core::RegionTable.size()))
        return *number;
    return -1;
}

}  // namespace

int RunGenerate(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    if (args.size() != 5) return UsageError(err, "generate wants DAY MONTH YEAR REGION SEX");
    const int region = RegionIndex(args[3]);
    if (region < 0) return UsageError(err, "no region '" + std::string(args[3]) + "'");
    const auto sex = args[4];
    const bool male = sex == "мъж" || sex == "m";
    if (!male && sex != "жена" && sex != "f")
        return UsageError(err, "the sex is мъж (m) or жена (f)");

    const auto result = generator::GenerateNumbers(
        {std::string(args[0]), std::string(args[1]), std::string(args[2]), region, male},
        EnvironmentDateSettings());
    if (!result.ok()) {
        PrintLine(err, result.refusal);
        return 1;
    }
    Output output(out);
    for (const auto& number : result.numbers) output.Line(number);
    return Finish(output, err, 0);
}

}  // namespace tavrix::cli
