#include "programs/skinshelf-content/CatalogueDesign.h"

#include "programs/skinshelf-content/DesignFile.h"

namespace content {

namespace {

struct CategorySource {
    // designs/<file>.json, for a category designed as data.
    const char* file;
    // The category designed as code; null once it is data.
    CategoryDesign (*code)();
};

constexpr CategorySource kCategories[] = {
    {"girls", nullptr},          {"boys", nullptr},
    {"heroes", nullptr},         {"knights", nullptr},
    {"mobs", nullptr},           {"animals", nullptr},
    {"robots", nullptr},         {"halloween", &HalloweenCategory},
    {"winter", &WinterCategory}, {"sport", &SportCategory},
    {"jobs", nullptr},           {"pixel-art", nullptr},
};

} // namespace

std::vector<CategoryDesign> CatalogueDesign(const std::filesystem::path& designs) {
    std::vector<CategoryDesign> all;
    for (const CategorySource& source : kCategories)
        all.push_back(source.code ? source.code()
                                  : LoadCategoryDesign(designs / (std::string(source.file) + ".json")));
    return all;
}

} // namespace content
