/*
 * Resamples between a skin and its enlarged paint texture by copying single texels, never
 * blending, so a colour goes up and comes back down unchanged. Both functions read all source
 * pixels into a vector, fill a second vector and build a new point-filtered texture from it; the
 * source is left alone. Row order is kept.
 */
#include "painting/SkinScaling.h"

#include "platform/assets/Texture2D.h"

#include <stdexcept>
#include <vector>

using engine::Color32;
using engine::Texture2D;

std::shared_ptr<Texture2D> ScaleSkinUp(const Texture2D& skin, int width) {
    if (width < 1 || skin.width() < 1 || skin.height() < 1)
        throw std::invalid_argument("ScaleSkinUp needs a skin and a width of at least one pixel");
    // Multiplied in 64 bits before dividing: 64 x 32 at width 1280 gives 32 * 1280 / 64 = 640. A
    // very flat skin could round to 0, hence the minimum of 1.
    int height = static_cast<int>(static_cast<long long>(skin.height()) * width / skin.width());
    if (height < 1) height = 1;
    std::vector<Color32> source = skin.GetPixels32();
    std::vector<Color32> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        int sy = static_cast<int>(static_cast<long long>(y) * skin.height() / height);
        const Color32* row = &source[size_t(sy) * skin.width()];
        Color32* out = &pixels[size_t(y) * width];
        for (int x = 0; x < width; ++x)
            out[x] = row[static_cast<long long>(x) * skin.width() / width];
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels32(pixels);
    texture->SetFilterMode(engine::FilterMode::Point);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> ScaleSkinDown(const Texture2D& painted, int block) {
    if (block < 1 || painted.width() < block || painted.height() < block)
        throw std::invalid_argument("ScaleSkinDown needs a texture of at least one block");
    // Division drops columns and rows that do not fill a block: 1290 wide with blocks of 20 gives
    // 64, and the last 10 columns are ignored.
    int width = painted.width() / block;
    int height = painted.height() / block;
    std::vector<Color32> source = painted.GetPixels32();
    std::vector<Color32> pixels(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[size_t(y) * width + x] =
                source[size_t(y * block + block / 2) * painted.width() + x * block + block / 2];
    auto skin = std::make_shared<Texture2D>(width, height);
    skin->SetPixels32(pixels);
    skin->SetFilterMode(engine::FilterMode::Point);
    skin->Apply();
    return skin;
}
