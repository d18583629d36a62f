#pragma once
// The anchored rectangle that places an interface object in its parent.
#include "platform/engine/Transform.h"

namespace engine {

// The transform of an interface object: a rectangle placed by anchors in its parent's rectangle.
// Units are canvas units; the canvas maps them to screen pixels.
//
// The rectangle's size is (anchorMax - anchorMin) * parent size + sizeDelta. The pivot sits at
// anchoredPosition from the anchor reference point (the anchors' box lerped by the pivot).
class RectTransform : public Transform {
public:
    using Transform::Transform;

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(Vector2 v) { _pivot = v; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fills the parent: anchors 0..1, no size delta, centred.
    void Stretch(Vector2 offsetMin = {0, 0}, Vector2 offsetMax = {0, 0});

    // This rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    Vector2 Size() const;

    // Root rectangles (a canvas) have no RectTransform parent: their size is set directly.
    void SetRootSize(Vector2 size) { _rootSize = size; }

    Vector3 localPosition() const override;
    void SetLocalPosition(const Vector3& p) override;

    // The four corners in world space (for a canvas in screen space, screen pixels):
    // lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The axis-aligned screen rectangle of this object (world = screen pixels under a canvas).
    Rect WorldRect() const;

private:
    const RectTransform* ParentRect() const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    Vector2 _rootSize{0, 0};
};

} // namespace engine
