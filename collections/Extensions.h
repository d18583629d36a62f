#pragma once
#include <memory>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

// Stateless picture helpers.
namespace Extensions {

// A new sprite over the whole texture, pivot at the lower-left corner. The sprite shares the
// texture, so later pixel changes show through.
std::shared_ptr<engine::Sprite> ConvertToSprite(const std::shared_ptr<engine::Texture2D>& texture);

} // namespace Extensions
