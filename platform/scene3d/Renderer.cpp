/*
 * Tracks whether the held material is this renderer's own, copying a shared one only when
 * material() is called.
 */
#include "platform/scene3d/Renderer.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::material() {
    if (!_ownsInstance) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsInstance = true;
    }
    return _material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsInstance = false;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Null counts as not owned, so the next material() creates a default.
    _ownsInstance = _material != nullptr;
}

} // namespace engine
