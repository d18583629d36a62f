/*
 * Gathers the children that take part in a layout, runs the layout from the inside out, and turns
 * top-left positions into local ones. Derived groups supply the measuring and the arrangement.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->Children()) {
        GameObject* g = child->gameObject();
        if (!g->activeSelf() || g->IsBeingDestroyed()) continue;
        if (auto* rt = g->rectTransform()) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::ForceLayout() {
    if (!rectTransform()) return;
    auto children = LayoutChildren();
    // Child groups go first because their fitters may resize them, and PreferredSize reads those
    // sizes. The fitter must in turn run before PlaceChildren, which aligns within the group's own
    // size.
    for (RectTransform* child : children)
        for (LayoutGroup* group : child->gameObject()->GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) group->ForceLayout();
    if (auto* fitter = GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
        fitter->Fit(PreferredSize());
    PlaceChildren(children);
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, float width, float height) {
    if (width >= 0) child->SetSizeWithCurrentAnchors(0, width);
    if (height >= 0) child->SetSizeWithCurrentAnchors(1, height);
    Rect area = rectTransform()->rect();
    // Read after the resizing above, since the pivot offset depends on the final size.
    Vector2 size = child->Size();
    Vector2 pivot = child->pivot();
    Vector3 p = child->localPosition();
    p.x = area.x + x + pivot.x * size.x;
    // Turns y from down to up: an area from -50 with height 100, y = 10 and a child 20 high with
    // pivot 0.5 give -50 + 100 - 10 - 10 = 30.
    p.y = area.y + area.height - y - (1 - pivot.y) * size.y;
    child->SetLocalPosition(p);
}

} // namespace engine
