#include "names/NameSearch.h"

#include <array>

#include "core/Utf8.h"
#include "names/NamesDictionary.h"

namespace tavrix::names {
namespace {

constexpr char32_t kCyrillicCapitalA = 0x410;  // А
constexpr char32_t kCyrillicSmallA = 0x430;    // а
constexpr char32_t kCyrillicSmallYa = 0x44F;   // я
constexpr char32_t kCyrillicSmallI = 0x438;    // и

std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length))
        points += core::DecodeUtf8(text, length);
    return points;
}

char32_t Lower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + ('a' - 'A');
    if (c >= kCyrillicCapitalA && c < kCyrillicSmallA) return c + 0x20;  // А..Я
    if (c >= 0x400 && c < kCyrillicCapitalA) return c + 0x50;            // Ѐ..Џ
    return c;
}

bool IsCyrillicLetter(char32_t c) {
    return c >= 0x400 && c <= 0x45F;
}

// Small Cyrillic letter for the Latin look-alikes and the digit 3 a name may be written with.
char32_t AsCyrillic(char32_t small) {
    switch (small) {
        case 'a':
            return 0x430;  // а
        case 'b':
            return 0x432;  // в
        case 'c':
            return 0x441;  // с
        case 'e':
            return 0x435;  // е
        case 'h':
            return 0x43D;  // н
        case 'k':
            return 0x43A;  // к
        case 'm':
            return 0x43C;  // м
        case 'o':
            return 0x43E;  // о
        case 'p':
            return 0x440;  // р
        case 't':
            return 0x442;  // т
        case 'x':
            return 0x445;  // х
        case '3':
            return 0x437;  // з
        default:
            return small;
    }
}

// A name or a query as compared in Cyrillic: small letters, look-alikes read as Cyrillic.
std::u32string CyrillicKey(std::string_view text) {
    auto points = CodePoints(text);
    for (auto& c : points) c = AsCyrillic(Lower(c));
    return points;
}

// The Latin letters of а..я, in order.
constexpr std::array<std::string_view, 32> kLatin{"a",  "b",
                                                  "v",  "g",
                                                  "d",  "e",
                                                  "zh", "z",
                                                  "i",  "y",
                                                  "k",  "l",
                                                  "m",  "n",
                                                  "o",  "p",
                                                  "r",  "s",
                                                  "t",  "u",
                                                  "f",  "h",
                                                  "ts", "ch",
                                                  "sh", "sht",
                                                  "a",  "\xD1\x8B" /* ы */,
                                                  "y",  "\xD1\x8D" /* э */,
                                                  "yu", "ya"};

// `wordEndIa`: "ия" at the end of a word gives "ia", as the official system writes it.
std::string Spelling(const std::u32string& lower, bool wordEndIa) {
    std::string latin;
    latin.reserve(lower.size() * 2);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const char32_t c = lower[i];
        if (c >= kCyrillicSmallA && c <= kCyrillicSmallYa) {
            const bool atWordEnd = i + 1 == lower.size() || !IsCyrillicLetter(lower[i + 1]);
            if (wordEndIa && c == kCyrillicSmallYa && atWordEnd && i > 0 &&
                lower[i - 1] == kCyrillicSmallI) {
                latin += 'a';
            } else {
                latin += kLatin[c - kCyrillicSmallA];
            }
        } else if (c == 0x45D) {  // ѝ
            latin += 'i';
        } else {
            core::AppendUtf8(latin, c);
        }
    }
    return latin;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string LatinSpelling(std::string_view text) {
    auto points = CodePoints(text);
    for (auto& c : points) c = Lower(c);
    return Spelling(points, true);
}

namespace {

// The entries whose name matches the query, whole or as a part of it.
std::vector<std::size_t> Search(std::string_view query, bool whole) {
    query = Trimmed(query);
    std::vector<std::size_t> found;
    if (query.empty() && whole) return found;
    bool ascii = true;
    for (char c : query) ascii = ascii && static_cast<unsigned char>(c) < 0x80;

    const auto cyrillicQuery = CyrillicKey(query);
    std::string latinQuery;
    if (ascii)
        for (char c : query) latinQuery += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    auto matches = [whole](const auto& text, const auto& wanted) {
        return whole ? text == wanted : text.find(wanted) != text.npos;
    };

    for (std::size_t i = 0; i < NamesDictionarySize(); ++i) {
        const auto name = CyrillicKey(NamesDictionary(i).name);
        const bool match = matches(name, cyrillicQuery) ||
                           (ascii && (matches(Spelling(name, true), latinQuery) ||
                                      matches(Spelling(name, false), latinQuery)));
        if (match) found.push_back(i);
    }
    return found;
}

}  // namespace

std::vector<std::size_t> FindNames(std::string_view query) {
    return Search(query, true);
}

std::vector<std::size_t> NamesHolding(std::string_view query) {
    return Search(query, false);
}

}  // namespace tavrix::names
