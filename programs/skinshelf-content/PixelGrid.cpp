/*
 * Fills rectangles in the grid and copies the grid, flipped vertically, into a new texture.
 */
#include "programs/skinshelf-content/PixelGrid.h"

#include "platform/assets/Texture2D.h"

#include <algorithm>

namespace content {

using engine::Color32;

// The rectangle must lie inside the grid; a zero or negative size paints nothing.
void PixelGrid::Fill(int x, int y, int w, int h, Color32 c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Set(i, j, c);
}

std::shared_ptr<engine::Texture2D> PixelGrid::ToTexture() const {
    auto texture = std::make_shared<engine::Texture2D>(_width, _height);
    std::vector<Color32> rows(_pixels.size());
    // With height 64, texture row 0 takes grid row 63.
    for (int y = 0; y < _height; ++y)
        std::copy_n(&_pixels[size_t(_height - 1 - y) * _width], _width, &rows[size_t(y) * _width]);
    texture->SetPixels32(rows);
    texture->Apply();
    return texture;
}

} // namespace content
