/*
 * Resolves the collider on each call, giving nullptr once it is gone.
 */
#include "platform/scene3d/RaycastHit.h"

#include "platform/scene3d/Collider.h"

namespace engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}

} // namespace engine
