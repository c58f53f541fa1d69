/*
 * Runs the range form of `generate`. Parse reads the options into a Request and checks how they
 * combine. BulkNumbers::Make is then asked for the numbers of the date range under the region and
 * sex filter, and one of three outputs follows: the count, a distinct random sample, or every
 * number. Both writers fill a 1 MiB buffer and hand it to Output, and they stop once a write has
 * failed. Every usage problem, a refused range included, returns 2 through UsageError, and the
 * final Finish turns unwritten output into 2.
 */
#include "cli/GenerateRangeCommand.h"

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "generator/BulkGeneration.h"

namespace tavrix::cli {
namespace {

// A whole number without a sign, as far as 64 bits go.
std::optional<std::uint64_t> Unsigned(std::string_view text) {
    // Twenty digits is the most a 64-bit value can have, so a longer text is refused before the
    // loop. Leading zeros count against that limit too.
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests for overflow before multiplying. For "18446744073709551616", `value` reaches
        // 1844674407370955161 after 19 digits. The bound for digit 6 is (UINT64_MAX-6)/10 =
        // 1844674407370955160, so the text is refused; digit 5 would pass and give UINT64_MAX.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string IsoText(const core::Date& d) {
    char text[16];
    // The 16 bytes hold a four-digit-year date such as "1990-01-02" and its terminator; snprintf
    // cuts off a longer text instead of writing past the array.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// What Parse collects. `from` and `to` must both be set by the end. `random` is the sample size,
// `seed` is accepted only together with it, and `count` excludes `random`.
struct Request {
    std::optional<core::Date> from, to;
    generator::BulkFilter filter;
    bool count = false;
    std::optional<std::uint64_t> random;
    std::optional<std::uint64_t> seed;
};

// The seven options Parse understands; the third flag is set only on --region.
constexpr std::array<KnownOption, 7> kOptions{{{"--from", true},
                                               {"--to", true},
                                               {"--region", true, true},
                                               {"--sex", true},
                                               {"--count"},
                                               {"--random", true},
                                               {"--seed", true}}};

// Reads the options into `request`; on a usage error returns its message.
std::optional<std::string> Parse(const std::vector<std::string_view>& args, Request& request) {
    const auto parsed = ParseArguments(args, kOptions);
    if (!parsed) return parsed.refusal().message;
    if (!parsed->operands.empty()) return "unexpected argument " + Quoted(parsed->operands[0]);
    // Options are handled in the order given; each --region appends one place, so the filter's
    // regions keep that order, repeats included.
    for (const auto& [option, value] : parsed->options) {
        if (option == "--count") {
            request.count = true;
        } else if (option == "--from" || option == "--to") {
            auto& date = option == "--from" ? request.from : request.to;
            date = ParseIsoDate(value);
            if (!date)
                return std::string(option) + " wants an existing date as YYYY-MM-DD, not " +
                       Quoted(value);
        } else if (option == "--region") {
            const auto place = generator::RegionPlaceOf(value);
            if (!place)
                return "no region " + Quoted(value) +
                       ": give its name (in Cyrillic or in Latin letters) or its place 0..27";
            request.filter.regions.push_back(*place);
        } else if (option == "--sex") {
            request.filter.sex = generator::SexIndexOfWord(value);
            if (!request.filter.sex) return "--sex is m (мъж) or f (жена), not " + Quoted(value);
        } else {
            // Of the seven options, only --random and --seed reach this branch.
            auto& number = option == "--random" ? request.random : request.seed;
            number = Unsigned(value);
            if (!number) return std::string(option) + " wants a whole number, not " + Quoted(value);
        }
    }
    // Combinations are checked only after every option is read, so their order on the line does
    // not matter: "--seed 7 --random 3" is accepted.
    if (!request.from || !request.to)
        return "generate wants --from YYYY-MM-DD and --to YYYY-MM-DD (or DAY MONTH YEAR REGION "
               "SEX)";
    if (request.count && request.random) return "--count and --random do not go together";
    if (request.seed && !request.random) return "--seed goes with --random";
    return std::nullopt;
}

// 1 MiB: a range of millions of lines goes out in few writes while memory stays fixed.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

// The loop checks output.ok() before each Fill, so a closed pipe stops the formatting; a zero from
// Fill ends the loop.
void WriteAll(const generator::BulkNumbers& numbers, Output& output) {
    generator::BulkWriter writer(numbers);
    const std::unique_ptr<char[]> buffer(new char[kBufferBytes]);
    while (output.ok()) {
        const std::size_t n = writer.Fill(buffer.get(), kBufferBytes);
        if (n == 0) break;
        output.Write(std::string_view(buffer.get(), n));
    }
}

// DistinctSample draws `count` positions out of numbers.size(). Each position is formatted with
// NumberAt straight into the buffer, in the order Next gives them.
void WriteSample(const generator::BulkNumbers& numbers, std::uint64_t count, std::uint64_t seed,
                 Output& output) {
    generator::DistinctSample sample(numbers.size(), count, seed);
    const std::unique_ptr<char[]> buffer(new char[kBufferBytes]);
    std::size_t used = 0;
    while (const auto position = sample.Next()) {
        // Flushes before a record would cross the buffer's end. Each record is the number NumberAt
        // writes at `used` plus the line feed at `used + 10`, within kBulkLineBytes.
        if (used + generator::kBulkLineBytes > kBufferBytes) {
            output.Write(std::string_view(buffer.get(), used));
            used = 0;
            // After a failed write the rest of the sample is dropped; Finish in RunGenerateRange
            // reports the failure.
            if (!output.ok()) return;
        }
        numbers.NumberAt(*position, buffer.get() + used);
        buffer[used + 10] = '\n';
        used += generator::kBulkLineBytes;
    }
    // Writes the last, partly filled buffer; for --random 0 `used` stays 0, and Write ignores an
    // empty view.
    output.Write(std::string_view(buffer.get(), used));
}

}  // namespace

int RunGenerateRange(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    Request request;
    if (const auto problem = Parse(args, request)) return UsageError(err, *problem);

    // A refused Make gives no numbers; its refusal kind picks the message below, and any other
    // kind is put down to the region or the sex.
    const auto numbers = generator::BulkNumbers::Make(*request.from, *request.to, request.filter);
    if (!numbers) {
        if (numbers.Refused(core::RefusalKind::EmptyRange))
            return UsageError(err, "the range is empty: --from " + IsoText(*request.from) +
                                       " is after --to " + IsoText(*request.to));
        if (numbers.Refused(core::RefusalKind::DateOutsideSpan))
            return UsageError(err, "the dates run from " + IsoText(generator::kBulkFirstDate) +
                                       " to " + IsoText(generator::kBulkLastDate));
        return UsageError(err, "the region or the sex is not known");
    }
    // Checked before anything is written. More than size() cannot be drawn distinct; exactly
    // size() draws the whole range.
    if (request.random && *request.random > numbers->size())
        return UsageError(err, "--random " + std::to_string(*request.random) +
                                   " asks for more numbers than the range holds (" +
                                   std::to_string(numbers->size()) + ")");

    Output output(out);
    if (request.count) {
        output.Line(std::to_string(numbers->size()));
    } else if (request.random) {
        // Without --seed, the first random_device result is shifted up 32 bits and XORed with a
        // second, so each run draws anew. The same --seed repeats the same draw.
        std::uint64_t seed = 0;
        if (request.seed) {
            seed = *request.seed;
        } else {
            std::random_device device;
            seed = (std::uint64_t{device()} << 32) ^ device();
        }
        WriteSample(*numbers, *request.random, seed, output);
    } else {
        WriteAll(*numbers, output);
    }
    // Status 0 unless some write failed, in which case Finish reports it and gives 2.
    return output.Finish(err, 0);
}

}  // namespace tavrix::cli
