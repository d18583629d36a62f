#pragma once
// The catalogue's categories: for every skin a title and a design that paints it from its own
// random generator. The designs live in one file per category: data in designs/<category>.json
// (DesignFile.h) or, for the categories not moved to data yet, code in <Category>Category.cpp.
#include "programs/skinshelf-content/Random.h"
#include "programs/skinshelf-content/SkinBuilder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace content {

struct SkinDesign {
    std::string title;
    // Picks the arm width, paints the skin and returns it unfinished (Finish shades it).
    std::function<SkinBuilder(Random&)> paint;
};

struct CategoryDesign {
    std::string title;
    std::vector<SkinDesign> skins;
};

CategoryDesign HalloweenCategory();
CategoryDesign WinterCategory();
CategoryDesign SportCategory();

// Every category, in the order the menu shows them; those designed as data are read from
// `designs`.
std::vector<CategoryDesign> CatalogueDesign(const std::filesystem::path& designs);

} // namespace content
