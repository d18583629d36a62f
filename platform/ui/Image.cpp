/*
 * Works out the rectangle an image covers: the aspect rule shrinks and centres it first, then a
 * linear fill cuts that result, so the fraction applies to the fitted picture.
 */
#include "platform/ui/Image.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    _fillAmount = Mathf::Clamp01(amount);
}

Rect Image::DrawRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (_preserveAspect && _sprite && _sprite->rect().width > 0 && _sprite->rect().height > 0 &&
        r.width > 0 && r.height > 0) {
        float spriteAspect = _sprite->rect().width / _sprite->rect().height;
        float rectAspect = r.width / r.height;
        // A sprite relatively wider than the rectangle keeps the full width: 2:1 in 100 x 100
        // becomes 50 high, moved up by 25.
        if (spriteAspect > rectAspect) {
            float h = r.width / spriteAspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        } else {
            float w = r.height * spriteAspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        }
    }
    if (_type == Type::Filled && _fillMethod == FillMethod::Horizontal) {
        float w = r.width * _fillAmount;
        // Moving the start keeps the right edge fixed: width 100 at 0.25 starts 75 further along.
        if (_fillOrigin == Right) r.x += r.width - w;
        r.width = w;
    } else if (_type == Type::Filled && _fillMethod == FillMethod::Vertical) {
        float h = r.height * _fillAmount;
        if (_fillOrigin == Top) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

} // namespace engine
