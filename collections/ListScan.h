#pragma once
// The items of a stored list in text that is not JSON (cut short, garbage after it, a bad byte,
// nesting too deep), found without parsing it:
//
//   std::size_t cut = 0;
//   for (const std::string& item : ListScan::Items(text, "FavoriteSkins", cut)) ...
//
// The list is the member named `key` of the top object (or, failing that, the first member of that
// name anywhere); strings are skipped whole, so the name inside a string does not count.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ListScan {
public:
    // Each item closed by a ',' or the list's end, as its text; `cut` counts an item the text ends in.
    static std::vector<std::string> Items(std::string_view text, std::string_view key, std::size_t& cut);
};
