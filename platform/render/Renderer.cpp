/*
 * Looks up the current engine's renderer; one of another type gives nullptr.
 */
#include "platform/render/Renderer.h"

namespace render {

Renderer* Renderer::Current() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    return dynamic_cast<Renderer*>(engine::Engine::Current().renderer());
}

} // namespace render
