/*
 * Prints the names dictionary. With no operands it writes every entry by index; with operands it
 * writes each name's matches from FindNames, in the order the names were given. An entry is its
 * name, a tab and its meaning. Names with no entry are gathered and written to `err` after the
 * output is finished.
 */
#include "cli/NamesCommand.h"

#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "names/NameSearch.h"
#include "names/NamesDictionary.h"

namespace tavrix::cli {
namespace {

void WriteEntry(Output& output, std::size_t index) {
    const auto entry = names::NamesDictionary(index);
    output.Write(entry.name);
    output.Write("\t");
    output.Line(entry.meaning);
}

}  // namespace

int RunNames(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    // No option: "--json" is refused, not looked up; a name after "--" may begin with "--".
    const auto parsed = ParseArguments(args, {});
    if (!parsed) return UsageError(err, parsed.refusal().message);
    const auto& names = parsed->operands;
    Output output(out);
    if (names.empty()) {
        for (std::size_t i = 0; i < names::NamesDictionarySize(); ++i) WriteEntry(output, i);
        return output.Finish(err, 0);
    }
    std::string missing;
    // A name with several entries writes them all; a name given twice is looked up, and written,
    // twice.
    for (const auto name : names) {
        const auto found = names::FindNames(name);
        for (auto i : found) WriteEntry(output, i);
        if (found.empty()) missing += "tavrix-cli: no entry for '" + std::string(name) + "'\n";
    }
    // Finish comes first, so a failed write reports itself and gives 2 over the 1 for missing
    // names. The missing-name lines still follow on `err`.
    const int status = output.Finish(err, missing.empty() ? 0 : 1);
    std::fputs(missing.c_str(), err);
    return status;
}

}  // namespace tavrix::cli
