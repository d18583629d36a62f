#include "programs/skinshelf-content/ThumbnailRenderer.h"

#include "scenes/templates/PlayerModel.h"

#include <stdexcept>

namespace content {

namespace {

using engine::Color32;

// The character seen from the front: the front faces of head, body, arms and legs with the outer
// layer over them, a 16 x 32 figure scaled by `scale` and centred on a transparent `width` x
// `height` picture. Slim arms are 3 pixels wide, against the body.
PixelGrid FrontView(const PixelGrid& skin, int width, int height, int scale, bool slim) {
    if (skin.width() != 64 || skin.height() != 64)
        throw std::invalid_argument("the front view needs a 64 x 64 skin");
    if (16 * scale > width || 32 * scale > height) throw std::invalid_argument("the front view does not fit");
    // Where each front face goes in the figure: source (x, y, w, h) -> target (x, y).
    struct Part {
        int sx, sy, w, h, tx, ty;
    };
    const int arm = slim ? 3 : 4, rightArmX = 4 - arm;
    const Part base[] = {
        {8, 8, 8, 8, 4, 0},       {20, 20, 8, 12, 4, 8}, {44, 20, arm, 12, rightArmX, 8},
        {36, 52, arm, 12, 12, 8}, {4, 20, 4, 12, 4, 20}, {20, 52, 4, 12, 8, 20},
    };
    const Part outer[] = {
        {40, 8, 8, 8, 4, 0},      {20, 36, 8, 12, 4, 8}, {44, 36, arm, 12, rightArmX, 8},
        {52, 52, arm, 12, 12, 8}, {4, 36, 4, 12, 4, 20}, {4, 52, 4, 12, 8, 20},
    };
    PixelGrid figure(16, 32);
    for (const Part& p : base)
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                figure.Set(p.tx + x, p.ty + y, skin.Get(p.sx + x, p.sy + y));
    for (const Part& p : outer)
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                Color32 c = skin.Get(p.sx + x, p.sy + y);
                // The outer layer is drawn alpha-tested: a pixel shows whole or not at all.
                if (c.a >= 128) figure.Set(p.tx + x, p.ty + y, Color32{c.r, c.g, c.b, 255});
            }
    PixelGrid out(width, height);
    int ox = (width - 16 * scale) / 2, oy = (height - 32 * scale) / 2;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            out.Fill(ox + x * scale, oy + y * scale, scale, scale, figure.Get(x, y));
    return out;
}

class FlatThumbnails : public ThumbnailRenderer {
public:
    PixelGrid Render(const PixelGrid& skin) override {
        bool slim = scenes::DetectSkinLayout(skin.ToTexture().get()) == scenes::SkinLayout::Slim;
        return FrontView(skin, kWidth, kHeight, 7, slim);
    }
    std::string Description() const override { return "the flat front view, drawn on the CPU"; }
};

} // namespace

std::unique_ptr<ThumbnailRenderer> ThumbnailRenderer::Flat() {
    return std::make_unique<FlatThumbnails>();
}

#ifndef SKINSHELF_CONTENT_HAS_GL
std::unique_ptr<ThumbnailRenderer> ThumbnailRenderer::Gl() {
    throw std::runtime_error("this build has no OpenGL backend");
}
#endif

} // namespace content
