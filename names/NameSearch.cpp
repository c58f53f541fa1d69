#include "names/NameSearch.h"

#include <array>
#include <utility>

#include "names/NamesDictionary.h"

namespace tavrix::names {
namespace {

// The next character of a UTF-8 text; a malformed byte stands for itself.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length <= 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return lead;
        }
        c = (c << 6) | (next & 0x3F);
    }
    i += length;
    return c;
}

// Latin letters and a digit that entries write in place of the Cyrillic ones they look like.
constexpr std::array<std::pair<char, char32_t>, 19> kLookAlikes{{
    {'A', U'А'}, {'a', U'А'}, {'B', U'В'}, {'C', U'С'}, {'c', U'С'}, {'E', U'Е'}, {'e', U'Е'},
    {'H', U'Н'}, {'K', U'К'}, {'M', U'М'}, {'O', U'О'}, {'o', U'О'}, {'P', U'Р'}, {'p', U'Р'},
    {'T', U'Т'}, {'X', U'Х'}, {'x', U'Х'}, {'y', U'У'}, {'3', U'З'},
}};

char32_t Fold(char32_t c) {
    if (c >= U'а' && c <= U'я') return c - (U'а' - U'А');
    if (c >= U'ѐ' && c <= U'џ') return c - (U'ѐ' - U'Ѐ');
    for (const auto& [latin, cyrillic] : kLookAlikes)
        if (c == static_cast<char32_t>(latin)) return cyrillic;
    return c;
}

}  // namespace

std::u32string FoldName(std::string_view utf8) {
    std::u32string folded;
    folded.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) folded += Fold(NextCharacter(utf8, i));
    return folded;
}

std::vector<std::size_t> FindNames(std::string_view query) {
    while (!query.empty() && query.front() == ' ') query.remove_prefix(1);
    while (!query.empty() && query.back() == ' ') query.remove_suffix(1);
    const std::u32string wanted = FoldName(query);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < NamesDictionarySize(); ++i)
        if (wanted.empty() ||
            FoldName(NamesDictionary(i).name).find(wanted) != std::u32string::npos)
            found.push_back(i);
    return found;
}

}  // namespace tavrix::names
