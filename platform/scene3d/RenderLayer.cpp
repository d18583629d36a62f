/*
 * Reads the layer from the component on each call, without caching it.
 */
#include "platform/scene3d/RenderLayer.h"

#include "platform/engine/GameObject.h"

namespace engine {

int RenderLayer::Of(const GameObject& object) {
    auto* layer = object.GetComponent<RenderLayer>();
    return layer ? layer->layer() : 0;
}

} // namespace engine
