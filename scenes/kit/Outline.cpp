/*
 * Rims a panel with a child image: the sliced outline sprite is made for the panel's radius,
 * tinted, and stretched over the panel with Fill.
 */
#include "scenes/kit/Outline.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/OutlineSprite.h"
#include "scenes/kit/UiKit.h"

namespace kit {

using namespace engine;

std::shared_ptr<Sprite> OutlineSprite(int radius) {
    return RoundedOutlineSprite(radius, 2.5f);
}

Image* AddOutline(Image* panel, float radius, Color color) {
    GameObject* g = GameObject::CreateUI("Outline", panel->transform());
    auto* rim = g->AddComponent<Image>();
    rim->SetSprite(OutlineSprite(static_cast<int>(radius)));
    rim->SetType(Image::Type::Sliced);
    rim->SetColor(color);
    // The rim covers the whole panel, so as a raycast target it could take presses meant for the
    // panel.
    rim->SetRaycastTarget(false);
    Fill(rim->rectTransform());
    // Drawn first among the panel's children, so the controls sit over it.
    g->transform()->SetAsFirstSibling();
    return rim;
}

} // namespace kit
