#pragma once
// The base of components that draw something, with their shared materials.
#include "platform/engine/Component.h"
#include "platform/scene3d/Bounds.h"
#include "platform/scene3d/Material.h"

#include <memory>

namespace engine {

// The base of the components that draw something. Drawn while the component is enabled and its
// object is active.
//
// Materials are shared assets: several renderers may show one. material() gives this renderer its
// own instance: on first access it becomes a copy of the shared one (or a default material when
// none is set), from then on sharedMaterial() returns that instance too, so changing it never
// reaches another renderer.
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& material();
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    // Shows `material`, shared with whoever else holds it; the next material() copies it again.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Makes `material` this renderer's own instance: material() returns it without copying.
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasMaterialInstance() const { return _ownsInstance; }

    // The world-space box around what it draws.
    virtual Bounds bounds() const = 0;

private:
    std::shared_ptr<Material> _material;
    bool _ownsInstance = false;
};

} // namespace engine
