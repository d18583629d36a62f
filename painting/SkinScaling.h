#pragma once
#include <memory>

namespace engine {
class Texture2D;
}

// Nearest-neighbour resampling for the paint scene: each skin pixel becomes a block of the paint
// texture and back.

// A copy of `skin` `width` pixels wide, its height scaled alike (a 64 x 64 skin at 1280 becomes
// 1280 x 1280, blocks of 20 x 20), RGBA, point filtered. Throws std::invalid_argument for a
// missing or empty skin or a width below 1.
std::shared_ptr<engine::Texture2D> ScaleSkinUp(const engine::Texture2D& skin, int width);

// The skin a painted texture stands for: one pixel per block of `block` x `block` texture pixels,
// taken from the block's centre, RGBA, point filtered. Throws std::invalid_argument when the
// texture is smaller than one block.
std::shared_ptr<engine::Texture2D> ScaleSkinDown(const engine::Texture2D& painted, int block);
