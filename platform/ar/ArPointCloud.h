#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <memory>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace services {

// Draws the AR session's feature points over the camera picture, as small dots facing the
// camera (Points), or as rings that flare up around points when they are found and now and then
// after (Discoveries: the point-cloud visualiser). The object should stay at the world origin:
// the points are world positions.
class ArPointCloud : public engine::Component {
    SKINSHELF_COMPONENT(ArPointCloud)
public:
    enum class Mode { Points, Discoveries };

    Mode _mode = Mode::Points;
    engine::Color _colour{1.0f, 0.86f, 0.35f, 0.9f};
    float _size = 0.03f; // metres

    void Awake() override;
    void LateUpdate() override;

    // Dots (or rings) drawn in the last update.
    int ShownCount() const { return _shown; }

private:
    std::shared_ptr<engine::Mesh> _mesh;
    std::shared_ptr<engine::Material> _material;
    int _shown = 0;
};

} // namespace services
