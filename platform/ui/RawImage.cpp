/*
 * Holds at most one picture source: setting a non-null texture or render target releases the
 * other, while setting null leaves it alone.
 */
#include "platform/ui/RawImage.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
    _texture = std::move(texture);
    if (_texture) _renderTexture.reset();
}

void RawImage::SetRenderTexture(std::shared_ptr<RenderTexture> target) {
    _renderTexture = std::move(target);
    if (_renderTexture) _texture.reset();
}

} // namespace engine
