#pragma once
// The base of layout groups that place an object's children.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its object. Layout runs every frame after the updates
// (LateUpdate) and on demand (ForceLayout): child groups first, then a ContentSizeFitter on the
// same object, then the children. Children keep their anchors; only their positions (and the
// sizes the group controls) change.
class LayoutGroup : public Component {
public:
    RectOffset padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    // Where the children's block sits when it is smaller than the group.
    TextAnchor childAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor anchor) { _childAlignment = anchor; }

    void ForceLayout();
    // The size that holds every active child and the padding.
    virtual Vector2 PreferredSize() const = 0;

    void LateUpdate() override { ForceLayout(); }

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    virtual void PlaceChildren(const std::vector<RectTransform*>& children) = 0;
    // Puts a child whose top-left corner is (x, y) from the group's top-left corner, x right and
    // y down; sizes given as negative are left as they are.
    void PlaceChild(RectTransform* child, float x, float y, float width = -1, float height = -1);

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace engine
