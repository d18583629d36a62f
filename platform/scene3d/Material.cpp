/*
 * A queue of 0 or more is used as set; a negative one, like the initial -1, follows the kind.
 */
#include "platform/scene3d/Material.h"

namespace engine {

int Material::renderQueue() const {
    if (_renderQueue >= 0) return _renderQueue;
    switch (_kind) {
    case MaterialKind::Opaque:
        return OpaqueQueue;
    case MaterialKind::AlphaTest:
        return AlphaTestQueue;
    case MaterialKind::Transparent:
        return TransparentQueue;
    }
    return OpaqueQueue;
}

} // namespace engine
