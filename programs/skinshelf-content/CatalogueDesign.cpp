/*
 * Reads the category names from catalogue.json and loads one file for each, so the order of that
 * list becomes the order of the catalogue; an entry "animals" loads animals.json from the same
 * folder, and the first bad entry ends the load with an exception.
 */
#include "programs/skinshelf-content/CatalogueDesign.h"

#include "programs/skinshelf-content/DesignFile.h"
#include "programs/skinshelf-content/DesignNode.h"

namespace content {

std::vector<CategoryDesign> CatalogueDesign(const std::filesystem::path& designs) {
    DesignNode order = ReadDesignFile(designs / "catalogue.json");
    const DesignNode* categories = order.Find("categories");
    if (!categories || !categories->IsList() || categories->items.empty())
        throw DesignError("catalogue.json lists no categories");
    std::vector<CategoryDesign> all;
    for (const DesignNode& name : categories->items) {
        if (name.kind != DesignNode::Kind::Text || name.text.empty())
            throw DesignError("catalogue.json: a category is named by its file, not " + Describe(name));
        all.push_back(LoadCategoryDesign(designs / (name.text + ".json")));
    }
    return all;
}

} // namespace content
