// UTF-8 to Windows-1251 against glibc's iconv: the same texts accepted, the same bytes; and
// the character counting against a plain count.

#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/Text.h"

namespace {

std::optional<std::string> IconvEncode(std::string_view utf8) {
    static iconv_t cd = iconv_open("WINDOWS-1251", "UTF-8");
    FUZZ_CHECK(cd != reinterpret_cast<iconv_t>(-1), "iconv_open");
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in(utf8);
    std::string out(utf8.size() + 16, '\0');  // never more bytes than UTF-8 has
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// glibc's converter drops the tag characters U+E0000..U+E007F (F3 A0 80..81 xx) silently; the
// encoder refuses them as any character the code page lacks.
bool HoldsTagCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i + 3 < text.size(); ++i)
        if (byte(i) == 0xF3 && byte(i + 1) == 0xA0 && (byte(i + 2) & 0xFE) == 0x80) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto ours = tavrix::core::EncodeWindows1251(text);
    auto theirs = IconvEncode(text);
    if (theirs && HoldsTagCharacter(text)) theirs.reset();
    FUZZ_CHECK(ours.ok() == theirs.has_value(), "accepted by one converter only");
    if (ours.ok()) {
        FUZZ_CHECK(*ours == *theirs, "different bytes");
        FUZZ_CHECK(tavrix::core::DecodeWindows1251(*ours) == text, "no round trip");
    } else {
        FUZZ_CHECK(ours.refusal().kind == tavrix::core::RefusalKind::CannotEncode &&
                       !ours.refusal().message.empty(),
                   "a refusal without its reason");
    }

    std::size_t starts = 0;
    for (char c : text) starts += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    FUZZ_CHECK(tavrix::core::Utf8Length(text) == starts, "Utf8Length");
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        FUZZ_CHECK(tavrix::core::Utf8Offset(text, seen) == i, "Utf8Offset");
        ++seen;
    }
    FUZZ_CHECK(tavrix::core::Utf8Offset(text, seen) == text.size(), "Utf8Offset past the end");
    return 0;
}
