#include "programs/skinshelf-content/CatalogueDesign.h"

namespace content {

std::vector<CategoryDesign> CatalogueDesign() {
    return {GirlsCategory(),  BoysCategory(),    HeroesCategory(), KnightsCategory(),
            MobsCategory(),   AnimalsCategory(), RobotsCategory(), HalloweenCategory(),
            WinterCategory(), SportCategory(),   JobsCategory(),   PixelArtCategory()};
}

} // namespace content
