/*
 * Ties a cell to its list and turns a position along the viewport into a place within the cell's
 * parent.
 */
#include "platform/ui/SnapScrollCellBase.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/SnapScrollListBase.h"

namespace engine {

bool SnapScrollCellBase::IsVisible() const {
    return gameObject()->activeSelf();
}

SnapScrollListBase* SnapScrollCellBase::OwnerList() const {
    return _ownerList.Get();
}

void SnapScrollCellBase::AttachTo(SnapScrollListBase* list) {
    _ownerList = Ref<SnapScrollListBase>(list);
}

void SnapScrollCellBase::UpdatePosition(float position) {
    SnapScrollListBase* list = OwnerList();
    RectTransform* rt = rectTransform();
    auto* area = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    if (!list || !area) return;
    float centre = position * list->ViewportLength();
    Rect r = area->rect();
    Vector2 size = rt->Size();
    Vector2 pivot = rt->pivot();
    Vector3 p = rt->localPosition();
    // Local y grows upwards, so the vertical case counts down from the top edge: with the top at
    // 200, a centre of 200, a height of 100 and pivot 1, y is 50.
    if (list->scrollDirection() == ScrollDirection::Vertical)
        p.y = r.y + r.height - centre + (pivot.y - 0.5f) * size.y;
    else
        p.x = r.x + centre + (pivot.x - 0.5f) * size.x;
    rt->SetLocalPosition(p);
}

} // namespace engine
