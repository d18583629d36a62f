/*
 * Resizes the object to the preferred size on each axis set to PreferredSize, leaving an
 * unconstrained axis untouched.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit(Vector2 preferred) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (_horizontal == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, preferred.x);
    if (_vertical == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, preferred.y);
}

} // namespace engine
