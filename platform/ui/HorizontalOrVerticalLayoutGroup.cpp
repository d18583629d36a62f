/*
 * Stacks the children along a main axis and aligns them across the other. PreferredSize and
 * PlaceChildren both add up the children's current sizes plus one spacing between neighbours;
 * placing then moves a running offset on from the aligned start.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/RectTransform.h"

#include <algorithm>

namespace engine {

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    auto children = LayoutChildren();
    // Indices into Vector2, 0 for x and 1 for y, so one loop measures both directions.
    int main = _isVertical ? 1 : 0;
    int cross = 1 - main;
    float length = 0, thickness = 0;
    for (RectTransform* c : children) {
        Vector2 s = c->Size();
        length += s[main];
        thickness = std::max(thickness, s[cross]);
    }
    if (!children.empty()) length += _spacing * static_cast<float>(children.size() - 1);
    RectOffset p = padding();
    Vector2 out;
    out[main] = length + (_isVertical ? p.vertical() : p.horizontal());
    out[cross] = thickness + (_isVertical ? p.horizontal() : p.vertical());
    return out;
}

void HorizontalOrVerticalLayoutGroup::PlaceChildren(const std::vector<RectTransform*>& children) {
    Vector2 size = rectTransform()->Size();
    RectOffset p = padding();
    float innerWidth = size.x - p.horizontal();
    float innerHeight = size.y - p.vertical();
    float fx = HorizontalFraction(childAlignment());
    float fy = VerticalFraction(childAlignment());

    float total = 0;
    for (RectTransform* c : children)
        total += c->Size()[_isVertical ? 1 : 0];
    if (!children.empty()) total += _spacing * static_cast<float>(children.size() - 1);

    // The spare length shifts the whole line: 300 inside, a total of 200 and a fraction of 0.5
    // start it 50 past the padding.
    float along = _isVertical ? p.top + (innerHeight - total) * fy : p.left + (innerWidth - total) * fx;
    for (RectTransform* c : children) {
        if (_isVertical) {
            // The -1 makes PlaceChild keep the child's own width, while w is the width the child
            // ends up with, which the alignment needs.
            float width = _controlWidth ? innerWidth : -1;
            float w = _controlWidth ? innerWidth : c->Size().x;
            PlaceChild(c, p.left + (innerWidth - w) * fx, along, width, -1);
            along += c->Size().y + _spacing;
        } else {
            float height = _controlHeight ? innerHeight : -1;
            float h = _controlHeight ? innerHeight : c->Size().y;
            PlaceChild(c, along, p.top + (innerHeight - h) * fy, -1, height);
            along += c->Size().x + _spacing;
        }
    }
}

} // namespace engine
