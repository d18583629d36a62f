#pragma once
#include "platform/engine/Math.h"

#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace kit {

// A rounded outline of `radius` pixels, 2r + 2 pixels square like the kit's rounded sprites, so it
// is drawn sliced around a panel of the same radius.
std::shared_ptr<engine::Sprite> OutlineSprite(int radius);

// Rims a translucent panel with a thin light line, so it keeps its edge on any backdrop (a dark
// panel on the night sky would vanish otherwise). The rim is a child filling the panel.
engine::Image* AddOutline(engine::Image* panel, float radius, engine::Color color = {1, 1, 1, 0.28f});

} // namespace kit
