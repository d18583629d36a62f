#pragma once
// A rounded outline drawn in code, for sliced images: the focus ring, light rims on panels.
#include <memory>

namespace engine {

class Sprite;

// White, `thickness` pixels wide, corners of `radius` pixels, 2 * radius + 2 pixels square;
// made once for each pair.
std::shared_ptr<Sprite> RoundedOutlineSprite(int radius, float thickness);

} // namespace engine
