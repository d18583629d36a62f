#pragma once
#include "collections/FavoriteBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <string>
#include <vector>

// The favourites screen of the menu: one thumbnail entry per favourite skin, built with the scene.
// The found skins also become the browsing category, so the preview steps through them. It is
// built at creation, before anything starts: when the menu reopens on a category's grid, the
// grid's start makes that category the browsing one again, and the grid's skins step through it.
class FavoriteSystem : public engine::Component {
    SKINSHELF_COMPONENT(FavoriteSystem)
public:
    static inline engine::Ref<FavoriteSystem> _instance;

    FavoriteBase _favoriteBase;
    // One entry; carries a PreviewFromJson.
    engine::Template _favoriteSkinPreview;
    engine::Transform* _favoriteSkinsParrent = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _instantiatedSkins;

    void Awake() override;
    // Rebuilds the list when another copy of the app changed the favourites.
    void Update() override;
    // Rebuilds the entries and the browsing category for these skin ids, in order. An id found
    // in several categories is listed once per category; ids of no catalogue skin are skipped.
    void SetSkins(const std::vector<int64_t>& _skins);

private:
    FavoriteBase Load();

    std::string _shownText; // the stored value the list was built from
    float _lastLook = 0;
};
