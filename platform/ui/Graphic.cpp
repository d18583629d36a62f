/*
 * Finds a graphic's canvas, mixes its drawing colour and tests points against its world rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

Color Graphic::DrawColor() const {
    // Colour alpha 0.8, tint alpha 0.5 and group alpha 0.5 give 0.2.
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b,
            _color.a * _tint.a * CanvasGroup::AlphaFor(gameObject())};
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && rt->WorldRect().Contains(screenPoint);
}

} // namespace engine
