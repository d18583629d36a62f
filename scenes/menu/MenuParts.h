#pragma once
// The skeleton of the "Menu" scene that its builder makes first; the parts of other subsystems
// are then added to it.
namespace engine {
class GameObject;
}
class CategoriesScrollView;
class FavoriteSystem;
class MySkinsManager;

namespace scenes {

struct MenuParts {
    engine::GameObject* canvas = nullptr;        // the panels' canvas
    engine::GameObject* overlayCanvas = nullptr; // above the panels: pop-ups, consent, dialogs
    // The panels; each has a child "Body" below its header for its content.
    engine::GameObject* allSkins = nullptr;
    engine::GameObject* mySkins = nullptr;
    engine::GameObject* favorites = nullptr;
    engine::GameObject* sideMenu = nullptr;
    engine::GameObject* faq = nullptr;
    engine::GameObject* aboutApp = nullptr;
    engine::GameObject* fullCategory = nullptr;
    engine::GameObject* skinName = nullptr;
    CategoriesScrollView* carousel = nullptr;
    engine::GameObject* consentWindow = nullptr; // the first-launch consent, over everything
    // The collections' lists (AddCollectionsPanels).
    FavoriteSystem* favoriteSystem = nullptr;
    MySkinsManager* mySkinsManager = nullptr;
};

// Catalogue and start-up parts: the catalogue component wired to the carousel, the picture
// store, the consent window and the permission request (scenes/menu/CatalogueParts.cpp).
void AddCatalogueParts(MenuParts& parts);
// Favourites, my skins, naming and import (scenes/menu/CollectionsPanels.cpp).
void AddCollectionsPanels(MenuParts& parts);

} // namespace scenes
