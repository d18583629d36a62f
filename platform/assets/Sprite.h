#pragma once
// A rectangle of a shared texture that image controls draw.
#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// A rectangle of a texture that image controls draw. The sprite shares its texture: later pixel
// changes of the texture show through. Creating a sprite never decodes a lazy texture.
class Sprite {
public:
    // `rect` is in texture pixels, origin lower-left, and must lie inside the texture; `pivot` is
    // relative to the rect, (0, 0) lower-left to (1, 1) upper-right. Throws std::invalid_argument
    // for a missing texture or a rect outside it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const Rect& rect() const { return _rect; }
    // The sprite's area in its texture; sprites are never repacked, so it equals rect().
    const Rect& textureRect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }

private:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    std::string _name;
};

} // namespace engine
