#pragma once
#include <array>
#include <string>
#include <vector>

// The skins that SortDelete removes, by exact title, for each of the first six category
// positions. Catalogue data: regenerate it with `skinshelf-content sort-delete-titles` when the
// catalogue changes.
const std::array<std::vector<std::string>, 6>& SortDeleteTitles();
