/*
 * Makes a sprite over a texture's full width and height as they are at the call; a null texture
 * throws std::invalid_argument before its size is read.
 */
#include "collections/Extensions.h"

#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

#include <stdexcept>

namespace Extensions {

std::shared_ptr<engine::Sprite> ConvertToSprite(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture) throw std::invalid_argument("ConvertToSprite needs a texture");
    engine::Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::Create(texture, rect, {0, 0});
}

} // namespace Extensions
