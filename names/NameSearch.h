#pragma once
// Finding a name in the dictionary as a person types it: in any case, in Cyrillic or in the
// official Bulgarian Latin transliteration.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::names {

// The Latin spelling of a Cyrillic text in the official Bulgarian system (the Streamlined
// System), lower-case: ЖИВКО "zhivko", ЦВЕТАНА "tsvetana", ЙОРДАНКА "yordanka", ЩЕРЮ "shteryu";
// Ъ gives "a", Й and Ь "y", and "ия" at the end of a word "ia" (МАРИЯ "maria"). Other
// characters stay as they are, ASCII capitals lower-cased.
std::string LatinSpelling(std::string_view text);

// The positions of the dictionary entries whose name is `query`, in dictionary order. The
// query matches whole names, blanks around it ignored and case ignored; a Cyrillic letter typed
// as a letter and a combining mark (И and U+0306) is read as the one letter (Й), as Unicode's
// composed form (NFC) writes it. A query with Cyrillic
// letters is compared in Cyrillic, with the Latin look-alike letters and the digit 3 the
// dictionary may write for Cyrillic ones read as those; a query in plain ASCII is compared with
// the names' Latin spelling, where "ия" at a word's end may also be written "iya" (MARIYA).
std::vector<std::size_t> FindNames(std::string_view query);

// The positions of the entries whose name holds the query anywhere, for searching as one types:
// the same reading of case, look-alike letters and the Latin spelling as FindNames. Every entry
// for a query of blanks only.
std::vector<std::size_t> NamesHolding(std::string_view query);

}  // namespace tavrix::names
