#pragma once
// Clips an interface subtree to a rectangle.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Clips its subtree to its own rectangle: nothing below it is drawn or hit outside that
// rectangle (a scroll view's viewport carries one).
class RectMask2D : public Component {
    SKINSHELF_COMPONENT(RectMask2D)
public:
    // The clipping rectangle in screen pixels.
    Rect ClipRect() const;
    bool Contains(Vector2 screenPoint) const { return ClipRect().Contains(screenPoint); }
};

} // namespace engine
