#pragma once
// The preview's backdrops, drawn by code as blocky pictures in the game's spirit: a day meadow, a
// sunset over the hills, a starry night, a snowy forest and the nether. Each is 135 x 240 pixels
// (the 9:16 of the reference canvas, four screen pixels a block on 540 x 960), point filtered.
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace scenes {

inline constexpr int kBackdropWidth = 135;
inline constexpr int kBackdropHeight = 240;

// The backdrops in the order the preview cycles through them; drawn once per run and shared.
const std::vector<std::shared_ptr<engine::Sprite>>& BackdropSprites();

} // namespace scenes
