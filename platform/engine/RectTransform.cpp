/*
 * Derives an interface rectangle's size and position from its anchors, pivot and offsets on each
 * call, so a parent's new size shows at once in its children. Size climbs the chain of
 * RectTransform parents, rect places that size around the pivot, and localPosition feeds
 * Transform's matrices, which give the world corners.
 */
#include "platform/engine/RectTransform.h"

#include <algorithm>

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    return dynamic_cast<const RectTransform*>(parent());
}

Vector2 RectTransform::Size() const {
    const RectTransform* p = ParentRect();
    // One positive component is enough for _rootSize to win; otherwise a root uses _sizeDelta.
    if (!p) return _rootSize.x > 0 || _rootSize.y > 0 ? _rootSize : _sizeDelta;
    Vector2 parentSize = p->Size();
    return (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* p = ParentRect();
    float parentSize = p ? p->Size()[axis] : 0.0f;
    // The size formula solved for _sizeDelta: a width of 150 with anchors 0..1 in a parent 200
    // wide gives 150 - 200 = -50.
    _sizeDelta[axis] = size - (_anchorMax[axis] - _anchorMin[axis]) * parentSize;
}

void RectTransform::Stretch(Vector2 offsetMin, Vector2 offsetMax) {
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _pivot = {0.5f, 0.5f};
    _sizeDelta = offsetMax - offsetMin;
    // Offsets (10, 10) and (-10, -10) give a size delta of -20 and position 0, a margin of 10 on
    // each side.
    _anchoredPosition = (offsetMin + offsetMax) * 0.5f;
}

Vector3 RectTransform::localPosition() const {
    const RectTransform* p = ParentRect();
    if (!p) return _localPosition;
    Rect pr = p->rect();
    Vector2 anchorMinPoint{pr.x + _anchorMin.x * pr.width, pr.y + _anchorMin.y * pr.height};
    Vector2 anchorMaxPoint{pr.x + _anchorMax.x * pr.width, pr.y + _anchorMax.y * pr.height};
    // In a parent 200 wide with a centred pivot, pr.x is -100; anchors at x = 1 put the reference
    // at 100, and an anchored x of -10 then gives 90.
    Vector2 reference = anchorMinPoint + (anchorMaxPoint - anchorMinPoint) * _pivot;
    Vector2 xy = reference + _anchoredPosition;
    return {xy.x, xy.y, _localPosition.z};
}

void RectTransform::SetLocalPosition(const Vector3& p) {
    const RectTransform* parentRect = ParentRect();
    if (!parentRect) {
        _localPosition = p;
        return;
    }
    Vector3 current = localPosition();
    // Local and anchored position differ by the reference point, which stays put here, so both
    // move by the same amount.
    _anchoredPosition += Vector2(p.x - current.x, p.y - current.y);
    _localPosition.z = p.z;
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    corners[0] = Vector3(m * Vector4(r.x, r.y, 0, 1));
    corners[1] = Vector3(m * Vector4(r.x, r.y + r.height, 0, 1));
    corners[2] = Vector3(m * Vector4(r.x + r.width, r.y + r.height, 0, 1));
    corners[3] = Vector3(m * Vector4(r.x + r.width, r.y, 0, 1));
}

Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace engine
