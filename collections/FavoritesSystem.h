#pragma once
#include "catalogue/Skin.h"
#include "collections/FavoriteBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

#include <array>
#include <memory>

namespace engine {
class Sprite;
}

// The star of the preview: shows whether the skin on display is a favourite and toggles it. It
// reads the favourites and the current skin when it starts, and again for each skin the preview
// steps to (ShowSkin); own skins (id -1) have no star.
// Not FavoriteSystem (the menu's favourites screen): this is the preview's star.
class FavoritesSystem : public engine::Component {
    SKINSHELF_COMPONENT(FavoritesSystem)
public:
    Skin _skin;
    engine::Ref<engine::GameObject> _favoriteButton;
    // 0: the look of a favourite; 1: the look of a skin that is not one.
    std::array<std::shared_ptr<engine::Sprite>, 2> _favoriteButtonsState;
    engine::Ref<engine::Image> _favoriteButtonImage;
    FavoriteBase favoriteBase;
    bool _isInfavorites = false;

    void Start() override;
    // The star now refers to `skin`: the stored favourites are read again and the star shows its
    // state (hidden for an own skin).
    void ShowSkin(const Skin& skin);
    // The star's action: toggles the favourite state of `_skin`, stores it and reports it.
    void Add();

private:
    void UIHandle();
    // Stores `id` as a favourite (or not) and shows it when it is the skin on display.
    void Store(int64_t id, bool add);

    bool _skinKnown = false; // a skin has been given (Start or ShowSkin)
};
