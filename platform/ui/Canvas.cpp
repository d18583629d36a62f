/*
 * Fits a root canvas to the screen and resolves nested canvases by walking up their parents. Both
 * setters store their value and then run Apply(), which recomputes the factor and rewrites the
 * whole root transform. On a nested canvas Apply() returns early, so its stored scale factor stays
 * as it was.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

#include <cmath>
#include <stdexcept>

namespace engine {

void Canvas::SetReferenceResolution(Vector2 size) {
    // The negated comparisons also reject NaN, which a plain `<= 0` test would let through.
    if (!(size.x > 0) || !(size.y > 0))
        throw std::invalid_argument("a canvas reference resolution must be positive");
    _referenceResolution = size;
    Apply();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
    Apply();
}

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
    // A zero size would reach log2(0) and could make the factor 0, by which Apply() divides.
    if (screen.x <= 0 || screen.y <= 0) return 1;
    // Blending in log space keeps a screen twice as wide and half as tall at factor 1 for match 0.5.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    // A 2160x1920 screen with a 1080x1920 reference has logs 1 and 0, so match 0.5 gives 2^0.5,
    // about 1.41.
    return std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(match)));
}

Canvas* Canvas::ParentCanvas() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->ParentCanvas())
        c = p;
    return const_cast<Canvas*>(c);
}

int Canvas::EffectiveSortingOrder() const {
    if (_overrideSorting) return _sortingOrder;
    Canvas* p = ParentCanvas();
    return p ? p->EffectiveSortingOrder() : _sortingOrder;
}

void Canvas::Apply() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    _scaleFactor = ScaleFactorFor(screen, _referenceResolution, _match);
    rt->SetPivot({0, 0});
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetLocalPosition({0, 0, 0});
    rt->SetLocalRotation(Quaternion::Identity());
    rt->SetLocalScale({_scaleFactor, _scaleFactor, 1});
    // At 540x960 with a 1080x1920 reference the factor is 0.5, so the root is 1080x1920 units.
    Vector2 size = screen / _scaleFactor;
    rt->SetRootSize(size);
    rt->SetSizeDelta(size);
}

} // namespace engine
