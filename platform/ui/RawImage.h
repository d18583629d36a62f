#pragma once
// Draws a texture, or part of one, such as a camera's render target.
#include "platform/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture2D;
class RenderTexture;

// Draws a whole texture, or the part `uvRect` selects (texture coordinates, v = 0 at the
// bottom row): a camera feed, a render target, a photo.
class RawImage : public Graphic {
    SKINSHELF_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    // Shows a texture; drops a render texture shown before.
    void SetTexture(std::shared_ptr<Texture2D> texture);
    const std::shared_ptr<RenderTexture>& renderTexture() const { return _renderTexture; }
    // Shows a render target; drops a texture shown before.
    void SetRenderTexture(std::shared_ptr<RenderTexture> target);
    bool HasPicture() const { return _texture || _renderTexture; }

    Rect uvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

private:
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<RenderTexture> _renderTexture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
