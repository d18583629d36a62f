#pragma once
// Puts an object on a layer cameras can leave out.
#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Puts its object on a layer (0 to 31) that cameras can leave out through their culling mask.
// Objects without one are on layer 0.
class RenderLayer : public Component {
    SKINSHELF_COMPONENT(RenderLayer)
public:
    RenderLayer() = default;
    explicit RenderLayer(int layer) { SetLayer(layer); }

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    static int Of(const GameObject& object);

private:
    int _layer = 0;
};

} // namespace engine
