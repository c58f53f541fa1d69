// The civil-number functions of core on any text: the written-out check (CheckCivilNumber, the
// bulk check's path) agrees with the plain rules it speeds up, the check digit with its
// weighted sum, and both integer readers with plain digit-by-digit readings.

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/Integers.h"
#include "oracles/PlainIntegers.h"
#include "oracles/PlainRules.h"

using namespace tavrix::core;

namespace {

using tavrix::oracle::PlainCheck;
using tavrix::oracle::PlainVerdict;

// The fast check in the plain verdict's form.
PlainVerdict Fast(std::string_view text) {
    const auto c = CheckCivilNumber(text);
    if (!c) return tavrix::oracle::PlainRefusal(c.refusal().kind);
    return {std::nullopt, c->date, c->sex, c->code, c->region};
}

using tavrix::oracle::PlainCheckDigit;

using tavrix::oracle::PlainReadNumber;
using tavrix::oracle::PlainWholeInteger;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto fast = Fast(text);
    const auto plain = PlainCheck(text);
    FUZZ_CHECK(fast.refusal == plain.refusal, "CheckCivilNumber refusal against the plain rules");
    FUZZ_CHECK(fast.date == plain.date, "CheckCivilNumber date");
    FUZZ_CHECK(fast.sex == plain.sex, "CheckCivilNumber sex");
    FUZZ_CHECK(fast.code == plain.code, "CheckCivilNumber code");
    FUZZ_CHECK(fast.region == plain.region, "CheckCivilNumber region");
    if (const auto c = CheckCivilNumber(text))
        FUZZ_CHECK(c->Digits() == TrimBlanks(text), "CheckCivilNumber digits");

    FUZZ_CHECK(CheckDigitOf(text) == PlainCheckDigit(text), "CheckDigitOf");
    // Any text at all: the lenient functions read what they can and never fail.
    const auto decoded = DecodeBirthDate(text);
    if (decoded.ok()) {
        const auto& d = *decoded;
        FUZZ_CHECK(d.year >= 1800 && d.year <= 2199 && d.month >= 1 && d.month <= 12 &&
                       d.day >= 1 && d.day <= 31,
                   "DecodeBirthDate range");
    }
    if (IsValidCivilNumber(text)) FUZZ_CHECK(text.size() >= 10, "a valid number is ten long");

    FUZZ_CHECK(ReadNumber(text) == PlainReadNumber(text), "ReadNumber");
    FUZZ_CHECK(ReadWholeInteger(text) == PlainWholeInteger(text), "ReadWholeInteger");
    return 0;
}
