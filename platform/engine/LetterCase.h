#pragma once
// The one table of capital and small letters (Latin, Latin-1, Latin Extended-A, Greek, Cyrillic),
// read both ways: the category titles' first letters are raised with it and the search folds
// titles and queries with it.

namespace engine {

// The capital form of one code point, or the code point itself.
char32_t ToUpper(char32_t c);

// The small form of one code point, or the code point itself.
char32_t ToLower(char32_t c);

} // namespace engine
