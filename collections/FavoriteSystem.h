#pragma once
#include "collections/FavoriteBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The favourites screen of the menu: one thumbnail entry per favourite skin, built with the scene.
// The found skins also become the browsing category, so the preview steps through them. It is
// built at creation, before anything starts: when the menu reopens on a category's grid, the
// grid's start makes that category the browsing one again, and the grid's skins step through it.
// Not FavoritesSystem (the preview's star): this is the menu's favourites screen.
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

    // The selection mode: the entries show a mark (FavoriteMark) and a tap marks or unmarks the
    // skin instead of opening it. Marks are kept by skin id, so they survive a rebuild of the list
    // and an id listed in several categories is marked in each.
    bool IsSelectMode() const { return _selectMode; }
    void StartSelectMode();
    void EndSelectMode();
    void ToggleMark(int64_t id);
    // The marked skins that are listed now, each once, in the list's order.
    std::vector<int64_t> MarkedSkins() const;
    // The controls of the selection mode (make a pack, cancel), shown while it runs.
    engine::Ref<engine::GameObject> _selectModeBar;
    // The usual controls (start the mode), hidden while it runs.
    engine::Ref<engine::GameObject> _normalTools;

private:
    void ShowMarks();

    bool _selectMode = false;
    std::set<int64_t> _marked;
    std::vector<int64_t> _listed; // the ids of the entries, in order
    FavoriteBase Load();

    std::string _shownText; // the stored value the list was built from
    float _lastLook = 0;
};
