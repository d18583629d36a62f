/*
 * Works on a CPU-side RGBA8 picture: filling it, reading single pixels and copying clipped blocks
 * into a Texture2D. The pixel operations reach the buffer through Ensured() and index it as (y *
 * width + x) * 4, with row 0 at the bottom. A file-wide pointer records the active target without
 * owning it.
 */
#include "platform/assets/RenderTexture.h"

#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {
RenderTexture* gActive = nullptr;
int gNextId = 1;
} // namespace

// The id is taken before the size check, so a rejected size uses one up; ids stay distinct but may
// have gaps.
RenderTexture::RenderTexture(int width, int height, std::string name)
    : _width(width), _height(height), _id(gNextId++), _name(std::move(name)) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("RenderTexture: a render texture needs a positive size, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
}

RenderTexture::~RenderTexture() {
    if (gActive == this) gActive = nullptr;
}

void RenderTexture::Fill(const Color32& color) {
    const uint8_t rgba[4] = {color.r, color.g, color.b, color.a};
    auto& pixels = Ensured();
    for (size_t i = 0; i < pixels.size(); i += 4)
        std::memcpy(&pixels[i], rgba, 4);
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    const uint8_t* p = &Ensured()[(size_t(y) * _width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void RenderTexture::CopyTo(const Rect& source, Texture2D& dest, int destX, int destY) const {
    const int srcX = static_cast<int>(source.x), srcY = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // Column range [c0, c1) of the block that lies inside both pictures.
    const int c0 = std::max({0, -srcX, -destX});
    // With srcX = -2, destX = 0, w = 10 and both pictures 64 wide, c0 is 2 and c1 is 10: source
    // columns 0 to 7 land in columns 2 to 9.
    const int c1 = std::min({w, _width - srcX, dest.width() - destX});
    if (c1 <= c0) return;
    const int bpp = dest.BytesPerPixel();
    uint8_t* out = dest.Data();
    const auto& pixels = Ensured();
    for (int row = 0; row < h; ++row) {
        const int sy = srcY + row, dy = destY + row;
        if (sy < 0 || sy >= _height || dy < 0 || dy >= dest.height()) continue;
        // srcX may be negative, but srcX + c0 is at least 0, so the unsigned sum still ends on the
        // right index.
        const uint8_t* s = &pixels[(size_t(sy) * _width + srcX + c0) * 4];
        uint8_t* d = out + (size_t(dy) * dest.width() + destX + c0) * bpp;
        if (bpp == 4) {
            std::memcpy(d, s, size_t(c1 - c0) * 4);
        } else {
            // The source advances by 4 bytes and the destination by 3, which drops the alpha.
            for (int c = c0; c < c1; ++c, s += 4, d += 3)
                std::memcpy(d, s, 3);
        }
    }
}

RenderTexture* RenderTexture::Active() {
    return gActive;
}
void RenderTexture::SetActive(RenderTexture* target) {
    gActive = target;
}

} // namespace engine
