#include "names/NameSearch.h"

#include <algorithm>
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

// A Cyrillic letter and a combining mark that Unicode composes into one letter (NFC), as a
// keyboard or a text pasted from elsewhere may give them: И and U+0306 for Й.
struct Composition {
    char32_t base, mark, composed;
};
constexpr std::array<Composition, 52> kCyrillicCompositions{{
    {0x415, 0x300, 0x400}, {0x415, 0x308, 0x401}, {0x413, 0x301, 0x403}, {0x406, 0x308, 0x407},
    {0x41A, 0x301, 0x40C}, {0x418, 0x300, 0x40D}, {0x423, 0x306, 0x40E}, {0x418, 0x306, 0x419},
    {0x438, 0x306, 0x439}, {0x435, 0x300, 0x450}, {0x435, 0x308, 0x451}, {0x433, 0x301, 0x453},
    {0x456, 0x308, 0x457}, {0x43A, 0x301, 0x45C}, {0x438, 0x300, 0x45D}, {0x443, 0x306, 0x45E},
    {0x474, 0x30F, 0x476}, {0x475, 0x30F, 0x477}, {0x416, 0x306, 0x4C1}, {0x436, 0x306, 0x4C2},
    {0x410, 0x306, 0x4D0}, {0x430, 0x306, 0x4D1}, {0x410, 0x308, 0x4D2}, {0x430, 0x308, 0x4D3},
    {0x415, 0x306, 0x4D6}, {0x435, 0x306, 0x4D7}, {0x4D8, 0x308, 0x4DA}, {0x4D9, 0x308, 0x4DB},
    {0x416, 0x308, 0x4DC}, {0x436, 0x308, 0x4DD}, {0x417, 0x308, 0x4DE}, {0x437, 0x308, 0x4DF},
    {0x418, 0x304, 0x4E2}, {0x438, 0x304, 0x4E3}, {0x418, 0x308, 0x4E4}, {0x438, 0x308, 0x4E5},
    {0x41E, 0x308, 0x4E6}, {0x43E, 0x308, 0x4E7}, {0x4E8, 0x308, 0x4EA}, {0x4E9, 0x308, 0x4EB},
    {0x42D, 0x308, 0x4EC}, {0x44D, 0x308, 0x4ED}, {0x423, 0x304, 0x4EE}, {0x443, 0x304, 0x4EF},
    {0x423, 0x308, 0x4F0}, {0x443, 0x308, 0x4F1}, {0x423, 0x30B, 0x4F2}, {0x443, 0x30B, 0x4F3},
    {0x427, 0x308, 0x4F4}, {0x447, 0x308, 0x4F5}, {0x42B, 0x308, 0x4F8}, {0x44B, 0x308, 0x4F9},
}};

// The text in the composed form (NFC) as far as Cyrillic letters go: each letter followed by a
// mark that composes with it becomes the composed letter. Other marks stay where they are.
void ComposeCyrillic(std::u32string& points) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (kept > 0 && c >= 0x300 && c <= 0x36F) {
            const char32_t base = points[kept - 1];
            const auto found =
                std::find_if(kCyrillicCompositions.begin(), kCyrillicCompositions.end(),
                             [&](const Composition& k) { return k.base == base && k.mark == c; });
            if (found != kCyrillicCompositions.end()) {
                points[kept - 1] = found->composed;
                continue;
            }
        }
        points[kept++] = c;
    }
    points.resize(kept);
}

// A name or a query as compared in Cyrillic: composed, small letters, look-alikes read as
// Cyrillic.
std::u32string CyrillicKey(std::string_view text) {
    auto points = CodePoints(text);
    ComposeCyrillic(points);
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

// What a query is compared with, for one dictionary entry: its name in Cyrillic, and its Latin
// spellings with "ия" at a word's end as "ia" and as "iya".
struct SearchKey {
    std::u32string cyrillic;
    std::string latin;
    std::string latinIya;
};

// Made once, on the first search: a query then costs a comparison per entry, not a
// transliteration.
const std::vector<SearchKey>& SearchKeys() {
    static const std::vector<SearchKey> keys = [] {
        std::vector<SearchKey> made;
        made.reserve(NamesDictionarySize());
        for (std::size_t i = 0; i < NamesDictionarySize(); ++i) {
            auto cyrillic = CyrillicKey(NamesDictionary(i).name);
            auto latin = Spelling(cyrillic, true);
            auto latinIya = Spelling(cyrillic, false);
            made.push_back({std::move(cyrillic), std::move(latin), std::move(latinIya)});
        }
        return made;
    }();
    return keys;
}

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

    const auto& keys = SearchKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto& key = keys[i];
        const bool match =
            matches(key.cyrillic, cyrillicQuery) ||
            (ascii && (matches(key.latin, latinQuery) || matches(key.latinIya, latinQuery)));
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
