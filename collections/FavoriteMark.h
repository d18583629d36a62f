#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class Sprite;
}
class FavoriteSystem;
class PreviewFromJson;

// The mark of one favourites entry in the selection mode: an overlay over the card with a check
// mark that shows whether the skin is marked. A tap on the overlay marks or unmarks the skin; a
// Ctrl+click on the card starts the mode with this skin marked, a plain click opens the skin.
class FavoriteMark : public engine::Component {
    SKINSHELF_COMPONENT(FavoriteMark)
public:
    engine::Ref<engine::GameObject> _overlay;
    engine::Ref<engine::Image> _toggle;
    // 0: marked; 1: not marked.
    std::array<std::shared_ptr<engine::Sprite>, 2> _states;
    engine::Ref<PreviewFromJson> _cell;

    // Set by the list that builds the entry.
    engine::Ref<FavoriteSystem> _favorites;
    int64_t _id = 0;

    void Show(bool selectMode, bool marked);
    bool marked() const { return _marked; }

    // The card's press.
    void Press();
    // The overlay's press.
    void ToggleClick();

private:
    bool _marked = false;
};
