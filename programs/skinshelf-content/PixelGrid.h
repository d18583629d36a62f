#pragma once
// A picture in memory with its origin at the top left, as skins are usually described.
#include "platform/engine/Math.h"

#include <memory>
#include <vector>

namespace engine {
class Texture2D;
}

namespace content {

class PixelGrid {
public:
    PixelGrid(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}
    int width() const { return _width; }
    int height() const { return _height; }
    engine::Color32 Get(int x, int y) const { return _pixels[size_t(y) * _width + x]; }
    void Set(int x, int y, engine::Color32 c) { _pixels[size_t(y) * _width + x] = c; }
    void Fill(int x, int y, int w, int h, engine::Color32 c);
    // A texture of the grid (textures keep the bottom row first).
    std::shared_ptr<engine::Texture2D> ToTexture() const;

private:
    int _width;
    int _height;
    std::vector<engine::Color32> _pixels;
};

} // namespace content
