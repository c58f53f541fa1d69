// The generator on any field texts, region and sex: it refuses exactly where the plain reading
// of its fields says so, and every number it lists is valid and decodes back to the date, the
// region and the sex asked for, each code of the region's range once.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "generator/Generation.h"
#include "oracles/PlainIntegers.h"

using namespace tavrix;

namespace {

using tavrix::oracle::PlainWholeInteger;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Byte 0: the region index (-2..29, so also none and past the table) and the sex;
    // byte 1: whether settings can be read; the rest: day, month and year split at '|'.
    const int region = static_cast<int>(data[0] % 32) - 2;
    const bool male = (data[0] & 0x80) != 0;
    const bool settings = (data[1] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string fields[3];
    for (auto& field : fields) {
        const auto bar = rest.find('|');
        field = std::string(rest.substr(0, bar));
        rest.remove_prefix(bar == std::string_view::npos ? rest.size() : bar + 1);
    }
    const generator::GeneratorInput input{fields[0], fields[1], fields[2], region, male};
    const auto result = generator::GenerateNumbers(
        input, settings ? core::Result<core::DateSettings>(core::BulgarianDateSettings())
                        : core::Refusal{core::RefusalKind::NoDateSettings, {}});

    const auto day = PlainWholeInteger(fields[0]);
    const auto month = PlainWholeInteger(fields[1]);
    const auto year = PlainWholeInteger(fields[2]);
    std::string refusal;
    if (!day || !month || !year) {
        refusal = "Невалидни стойности!";
    } else if (!settings || !core::DateExists({static_cast<int>(*year), static_cast<int>(*month),
                                               static_cast<int>(*day)})) {
        refusal = "Няма такава дата!";
    } else if (*year < generator::kFirstYear || *year > generator::kLastYear) {
        refusal = "Невалидна дата!\nден = 1..31, месец = 1..12, година = 1901...2099";
    }
    FUZZ_CHECK((result ? std::string() : result.refusal().message) == refusal, "the refusal");
    if (!refusal.empty()) return 0;
    if (region < 0 || region >= static_cast<int>(core::RegionTable.size())) {
        FUZZ_CHECK(result->numbers.empty(), "numbers without a region");
        return 0;
    }
    const auto& range = core::RegionTable[static_cast<std::size_t>(region)];
    const int parity = male ? 0 : 1;
    int expected = 0;
    for (int code = range.first; code <= range.last; ++code) expected += code % 2 == parity;
    FUZZ_CHECK(static_cast<int>(result->numbers.size()) == expected, "how many numbers");
    int previousCode = -1;
    for (const auto& number : result->numbers) {
        const auto check = core::CheckCivilNumber(number);
        FUZZ_CHECK(number.size() == 10 && check.ok(), "a listed number is not valid");
        FUZZ_CHECK(check->date == (core::Date{static_cast<int>(*year), static_cast<int>(*month),
                                              static_cast<int>(*day)}),
                   "a listed number decodes to another date");
        FUZZ_CHECK(check->region == range.name, "a listed number has another region");
        FUZZ_CHECK(static_cast<int>(check->sex) == parity, "a listed number has the other sex");
        const int code = std::stoi(number.substr(6, 3));
        FUZZ_CHECK(code > previousCode, "the codes are not in ascending order");
        previousCode = code;
    }
    return 0;
}
