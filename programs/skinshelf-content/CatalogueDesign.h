#pragma once
// The catalogue's categories: for every skin a title and a design that paints it from its own
// random generator. The designs are data, one file per category (designs/<category>.json, read by
// DesignFile.h); the painting primitives they name are code (SkinBuilder, Person, Wardrobe).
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

// Every category, in the order designs/catalogue.json lists them. Throws DesignError for a
// missing or bad file.
std::vector<CategoryDesign> CatalogueDesign(const std::filesystem::path& designs);

} // namespace content
