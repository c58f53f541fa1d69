#pragma once
// Finding names in the dictionary by what a person types: small or capital letters, and the
// Latin letters that look like Cyrillic ones, which a few entries are written with.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::names {

// The text with its letters raised to capitals, the Latin look-alikes (A B C E H K M O P T X,
// a c e o p x y) and the digit 3 read as the Cyrillic letters they stand for; other characters
// kept. A byte that starts no UTF-8 character is kept as it is.
std::u32string FoldName(std::string_view utf8);

// The positions of the dictionary entries whose name holds the query, in dictionary order;
// every entry for a query of blanks only.
std::vector<std::size_t> FindNames(std::string_view query);

}  // namespace tavrix::names
