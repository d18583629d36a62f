/*
 * Computes the clip rectangle afresh per call, empty without a RectTransform.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/engine/RectTransform.h"

namespace engine {

Rect RectMask2D::ClipRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->WorldRect() : Rect{};
}

} // namespace engine
