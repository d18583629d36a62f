#pragma once
// Paints simple, recognisable 64 x 64 skins in the standard layout (base layer opaque, outer layer
// transparent where unused) and the front view of a painted skin.
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Texture2D;
}

namespace content {

// A picture in memory with its origin at the top left, as skins are usually described.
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
    static PixelGrid FromTexture(const engine::Texture2D& texture);

private:
    int _width;
    int _height;
    std::vector<engine::Color32> _pixels;
};

enum class HairStyle { None, Short, Long, Fringe };
enum class ShirtDetail { None, Stripe, Belt, Emblem, Buttons, Tie, Collar };
enum class HatStyle { None, Cap, Helmet, Hood, Crown, Bandana, SpaceHelmet };

struct SkinLook {
    engine::Color32 skin{224, 172, 130, 255};
    engine::Color32 hair{70, 45, 25, 255};
    HairStyle hairStyle = HairStyle::Short;
    engine::Color32 eyes{60, 90, 170, 255};
    // Eyes with whites; false paints the whole eye in the eye colour (mobs, robots).
    bool eyeWhites = true;
    engine::Color32 mouth{150, 80, 70, 255};
    std::optional<engine::Color32> beard;

    engine::Color32 shirt{60, 140, 200, 255};
    ShirtDetail detail = ShirtDetail::None;
    engine::Color32 detailColor{240, 240, 240, 255};
    bool longSleeves = false;
    std::optional<engine::Color32> gloves;
    engine::Color32 trousers{50, 60, 120, 255};
    engine::Color32 shoes{60, 60, 60, 255};

    // The outer layer.
    HatStyle hat = HatStyle::None;
    engine::Color32 hatColor{200, 40, 40, 255};
    std::optional<engine::Color32> jacket;
};

// The skin of `look`; `seed` varies the slight shading noise that keeps flat colours lively.
PixelGrid PaintSkin(const SkinLook& look, uint32_t seed);

// The character seen from the front: the front faces of head, body, arms and legs with the outer
// layer over them, a 16 x 32 figure scaled by `scale` and centred on a transparent `width` x
// `height` picture.
PixelGrid FrontView(const PixelGrid& skin, int width, int height, int scale);

} // namespace content
