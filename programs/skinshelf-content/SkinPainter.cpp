/*
 * Turns a description of a character's look into a 64 x 64 skin, and a skin into a scaled front
 * view. PaintSkin paints the base parts first, then hat and jacket in the outer layer, and last
 * varies the brightness of the painted pixels. Within a part later strokes overwrite earlier ones,
 * so the order of the calls is part of the picture. The grid counts rows from the top while the
 * texture conversions reverse the rows, in both directions alike.
 */
#include "programs/skinshelf-content/SkinPainter.h"

#include "platform/assets/Texture2D.h"

#include <algorithm>
#include <stdexcept>

namespace content {

using engine::Color32;

// The target is the half-open range [x, x + w) by [y, y + h), so a zero or negative size paints
// nothing.
void PixelGrid::Fill(int x, int y, int w, int h, Color32 c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            Set(i, j, c);
}

// Row y of the texture takes grid row height - 1 - y: with 64 rows, texture row 0 receives grid
// row 63.
std::shared_ptr<engine::Texture2D> PixelGrid::ToTexture() const {
    auto texture = std::make_shared<engine::Texture2D>(_width, _height);
    std::vector<Color32> rows(_pixels.size());
    for (int y = 0; y < _height; ++y)
        std::copy_n(&_pixels[size_t(_height - 1 - y) * _width], _width, &rows[size_t(y) * _width]);
    texture->SetPixels32(rows);
    texture->Apply();
    return texture;
}

// Applies the same row reversal as ToTexture, so a grid sent through both comes back with its rows
// in order.
PixelGrid PixelGrid::FromTexture(const engine::Texture2D& texture) {
    PixelGrid grid(texture.width(), texture.height());
    std::vector<Color32> rows = texture.GetPixels32();
    for (int y = 0; y < grid._height; ++y)
        std::copy_n(&rows[size_t(grid._height - 1 - y) * grid._width], grid._width,
                    &grid._pixels[size_t(y) * grid._width]);
    return grid;
}

namespace {

constexpr Color32 kClear{0, 0, 0, 0};
constexpr Color32 kWhite{245, 245, 245, 255};

// Scales the three colour channels and keeps alpha, so shading never changes what is transparent.
// The clamp matters for factors above 1: 250 * 1.2 is 300, which does not fit a uint8_t. Fractions
// are cut off, not rounded.
Color32 Shade(Color32 c, float factor) {
    auto channel = [factor](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * factor, 0.0f, 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), c.a};
}

// A cuboid's faces in the skin net: the net of a part `w` wide, `h` high and `d` deep starts at
// (u, v). Side faces are right | front | left | back from left to right, so the right face's
// column 0 and the left face's last column lie next to the back.
struct Box {
    int u, v, w, h, d;

    int SideY() const { return v + d; }
    int RightX() const { return u; }
    int FrontX() const { return u + d; }
    int LeftX() const { return u + d + w; }
    int BackX() const { return u + 2 * d + w; }

    void All(PixelGrid& g, Color32 c) const {
        Top(g, c);
        Bottom(g, c);
        Rows(g, 0, h, c);
    }
    void Top(PixelGrid& g, Color32 c) const { g.Fill(u + d, v, w, d, c); }
    void Bottom(PixelGrid& g, Color32 c) const { g.Fill(u + d + w, v, w, d, c); }
    // Rows [from, to) of the four side faces, counted from their top.
    void Rows(PixelGrid& g, int from, int to, Color32 c) const {
        // The side faces lie next to each other, so a single fill covers all four: 32 columns for
        // the head, 24 for the body.
        g.Fill(u, v + d + from, 2 * (w + d), to - from, c);
    }
    // Coordinates are relative to the front face but are not clipped to it: x = 8 on the head
    // would land in column 0 of the left face.
    void Front(PixelGrid& g, int x, int y, Color32 c) const { g.Set(FrontX() + x, SideY() + y, c); }
    void FrontRect(PixelGrid& g, int x, int y, int fw, int fh, Color32 c) const {
        g.Fill(FrontX() + x, SideY() + y, fw, fh, c);
    }
};

// Each pair is a base part and its outer layer, equal in size and differing only in origin. The
// arms here are always 4 wide.
constexpr Box kHead{0, 0, 8, 8, 8}, kHat{32, 0, 8, 8, 8};
constexpr Box kBody{16, 16, 8, 12, 4}, kJacket{16, 32, 8, 12, 4};
constexpr Box kRightArm{40, 16, 4, 12, 4}, kRightSleeve{40, 32, 4, 12, 4};
constexpr Box kLeftArm{32, 48, 4, 12, 4}, kLeftSleeve{48, 48, 4, 12, 4};
constexpr Box kRightLeg{0, 16, 4, 12, 4}, kRightPants{0, 32, 4, 12, 4};
constexpr Box kLeftLeg{16, 48, 4, 12, 4}, kLeftPants{0, 48, 4, 12, 4};

// Works from the bottom up: skin everywhere, then hair, then the features of the face, then the
// beard, with the mouth last so that a beard cannot hide it.
void PaintHead(PixelGrid& g, const SkinLook& look) {
    kHead.All(g, look.skin);
    const Box& b = kHead;
    if (look.hairStyle != HairStyle::None) {
        b.Top(g, look.hair);
        // Long hair covers all 8 rows of the back; the other styles stop after 6 and leave two
        // rows of skin at the neck.
        int backRows = look.hairStyle == HairStyle::Long ? 8 : 6;
        g.Fill(b.BackX(), b.SideY(), 8, backRows, look.hair);
        // Sides: the top rows, and further down towards the back.
        g.Fill(b.RightX(), b.SideY(), 8, 2, look.hair);
        g.Fill(b.LeftX(), b.SideY(), 8, 2, look.hair);
        int sideRows = look.hairStyle == HairStyle::Long ? 8 : 5;
        // The back edge is column 0 on the right face but column 7 on the left, so the rear half
        // is columns 0-3 here and 4-7 there.
        g.Fill(b.RightX(), b.SideY(), 4, sideRows, look.hair);
        g.Fill(b.LeftX() + 4, b.SideY(), 4, sideRows, look.hair);
        b.FrontRect(g, 0, 0, 8, 2, look.hair);
        if (look.hairStyle == HairStyle::Fringe) b.FrontRect(g, 0, 2, 5, 1, look.hair);
        if (look.hairStyle == HairStyle::Long) {
            // One column down each edge of the face frames it, clear of the eyes in columns 1-2
            // and 5-6.
            b.FrontRect(g, 0, 2, 1, 6, look.hair);
            b.FrontRect(g, 7, 2, 1, 6, look.hair);
        }
    }
    // Brows, eyes, nose and mouth.
    Color32 brow = Shade(look.hairStyle == HairStyle::None ? look.skin : look.hair, 0.8f);
    b.FrontRect(g, 1, 3, 2, 1, brow);
    b.FrontRect(g, 5, 3, 2, 1, brow);
    if (look.eyeWhites) {
        // The whites take the outer columns 1 and 6, which puts both irises next to the nose.
        b.Front(g, 1, 4, kWhite);
        b.Front(g, 2, 4, look.eyes);
        b.Front(g, 5, 4, look.eyes);
        b.Front(g, 6, 4, kWhite);
    } else {
        b.FrontRect(g, 1, 4, 2, 1, look.eyes);
        b.FrontRect(g, 5, 4, 2, 1, look.eyes);
    }
    b.FrontRect(g, 3, 5, 2, 1, Shade(look.skin, 0.88f));
    if (look.beard) {
        b.FrontRect(g, 1, 5, 6, 3, *look.beard);
        // The beard has just covered rows 5-7, including the nose in row 5, so the nose is painted
        // again.
        b.FrontRect(g, 3, 5, 2, 1, Shade(look.skin, 0.88f));
        // The last three columns of the right face and the first three of the left border the
        // front, so the beard continues around the jaw.
        g.Fill(b.RightX() + 5, b.SideY() + 5, 3, 3, *look.beard);
        g.Fill(b.LeftX(), b.SideY() + 5, 3, 3, *look.beard);
        b.Bottom(g, *look.beard);
    }
    b.FrontRect(g, 2, 6, 4, 1, look.mouth);
}

void PaintBody(PixelGrid& g, const SkinLook& look) {
    kBody.All(g, look.shirt);
    const Box& b = kBody;
    switch (look.detail) {
    case ShirtDetail::None:
        break;
    case ShirtDetail::Stripe:
        b.Rows(g, 4, 6, look.detailColor);
        break;
    case ShirtDetail::Belt:
        b.Rows(g, 9, 10, look.detailColor);
        // The buckle lies in the belt's own row 9 and has to be painted after the band.
        b.FrontRect(g, 3, 9, 2, 1, Color32{230, 190, 60, 255});
        break;
    case ShirtDetail::Emblem:
        b.FrontRect(g, 2, 3, 4, 4, look.detailColor);
        break;
    case ShirtDetail::Buttons:
        for (int y : {1, 4, 7, 10})
            b.Front(g, 4, y, look.detailColor);
        b.FrontRect(g, 3, 0, 3, 1, look.skin);
        break;
    case ShirtDetail::Tie:
        // The white collar spans columns 2-5; the tie then covers columns 3-4, leaving one white
        // pixel on either side of the knot.
        b.FrontRect(g, 2, 0, 4, 1, kWhite);
        b.FrontRect(g, 3, 0, 2, 8, look.detailColor);
        break;
    case ShirtDetail::Collar:
        b.FrontRect(g, 2, 0, 4, 1, look.skin);
        b.FrontRect(g, 3, 1, 2, 1, look.skin);
        break;
    }
}

void PaintArm(PixelGrid& g, const Box& b, const SkinLook& look) {
    // Sleeves a shade darker than the chest, so the arms stand out from the body.
    Color32 sleeve = Shade(look.shirt, 0.86f);
    b.All(g, look.skin);
    b.Top(g, sleeve);
    // Of the 12 rows a long sleeve covers 0-9, leaving a hand two rows high; a short one covers
    // 0-3.
    b.Rows(g, 0, look.longSleeves ? 10 : 4, sleeve);
    if (look.gloves) {
        // Gloves start at row 9, one row over the end of a long sleeve, so they must be painted
        // after it.
        b.Rows(g, 9, 12, *look.gloves);
        b.Bottom(g, *look.gloves);
    }
}

// The same factor darkens trousers and shoes, so the whole leg changes evenly. Shoes are the last
// two of the 12 rows plus the sole.
void PaintLeg(PixelGrid& g, const Box& b, const SkinLook& look, float shade) {
    b.All(g, Shade(look.trousers, shade));
    b.Rows(g, 10, 12, Shade(look.shoes, shade));
    b.Bottom(g, Shade(look.shoes, shade));
}

// Paints only the outer head layer. Painting kClear cuts an opening through which the base face
// shows, so the solid shell comes first and the opening after it.
void PaintHat(PixelGrid& g, const SkinLook& look) {
    const Box& b = kHat;
    Color32 c = look.hatColor;
    switch (look.hat) {
    case HatStyle::None:
        break;
    case HatStyle::Cap:
        b.Top(g, c);
        b.Rows(g, 0, 2, c);
        b.FrontRect(g, 0, 2, 8, 1, Shade(c, 0.75f));
        break;
    case HatStyle::Helmet:
        b.Top(g, c);
        b.Rows(g, 0, 6, c);
        // The face opening with a nose guard.
        b.FrontRect(g, 1, 3, 6, 3, kClear);
        // Goes into the opening just cleared, in columns 3-4, so the eyes on both sides of it
        // remain visible.
        b.FrontRect(g, 3, 3, 2, 3, Shade(c, 0.8f));
        b.FrontRect(g, 0, 6, 2, 2, c);
        b.FrontRect(g, 6, 6, 2, 2, c);
        break;
    case HatStyle::Hood:
        b.Top(g, c);
        b.Rows(g, 0, 8, c);
        b.FrontRect(g, 1, 2, 6, 6, kClear);
        break;
    case HatStyle::Crown:
        b.Rows(g, 1, 2, c);
        // Every second column of the top row is set, giving 16 points around the 32 columns above
        // the solid band in row 1.
        for (int x = 0; x < 2 * (b.w + b.d); x += 2)
            g.Set(b.u + x, b.SideY(), c);
        b.FrontRect(g, 3, 1, 2, 1, Color32{210, 30, 60, 255});
        break;
    case HatStyle::Bandana:
        b.Rows(g, 1, 3, c);
        break;
    case HatStyle::SpaceHelmet:
        b.All(g, c);
        b.FrontRect(g, 1, 2, 6, 5, kClear);
        b.FrontRect(g, 1, 1, 6, 1, Shade(c, 0.85f));
        break;
    }
}

// Clearing columns 2-5 of the front leaves a strip two columns wide on each side. The sleeves stop
// at row 10, so the hands stay uncovered.
void PaintJacket(PixelGrid& g, Color32 c) {
    kJacket.Rows(g, 0, 12, c);
    kJacket.Top(g, c);
    // Open at the front.
    kJacket.FrontRect(g, 2, 0, 4, 12, kClear);
    for (const Box* sleeve : {&kRightSleeve, &kLeftSleeve}) {
        sleeve->Top(g, c);
        sleeve->Rows(g, 0, 10, c);
    }
}

// Mixes seed and position into a repeatable value; unsigned arithmetic wraps, so overflow is well
// defined. The shifts carry high bits into the low ones, which the caller's remainder depends on.
uint32_t Hash(uint32_t seed, int x, int y) {
    uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

} // namespace

PixelGrid PaintSkin(const SkinLook& look, uint32_t seed) {
    PixelGrid g(64, 64);
    PaintHead(g, look);
    PaintBody(g, look);
    PaintArm(g, kRightArm, look);
    PaintArm(g, kLeftArm, look);
    // The left leg a little darker, so the two read as two.
    PaintLeg(g, kRightLeg, look, 1.0f);
    PaintLeg(g, kLeftLeg, look, 0.9f);
    PaintHat(g, look);
    if (look.jacket) PaintJacket(g, *look.jacket);
    // A little noise on every painted pixel, as hand-painted skins have.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Color32 c = g.Get(x, y);
            if (c.a == 0) continue;
            // The remainder is 0 to 999, so the factor runs from 0.93 to just under 1.03; a
            // remainder of 500 gives 0.98. The same look and seed always produce the same skin.
            float factor = 0.93f + 0.1f * float(Hash(seed, x, y) % 1000) / 1000.0f;
            g.Set(x, y, Shade(c, factor));
        }
    return g;
}

// Flattens the front faces of both layers into a 16 x 32 figure, then enlarges it without
// smoothing, each pixel becoming a square of scale x scale.
PixelGrid FrontView(const PixelGrid& skin, int width, int height, int scale) {
    if (skin.width() != 64 || skin.height() != 64)
        throw std::invalid_argument("FrontView needs a 64 x 64 skin");
    // At scale 4 the figure takes 64 x 128 pixels, so a smaller target throws instead of cutting
    // it off.
    if (16 * scale > width || 32 * scale > height)
        throw std::invalid_argument("FrontView: the figure does not fit");
    // Where each front face goes in the 16 x 32 figure: source (x, y, w, h) -> target (x, y).
    struct Part {
        int sx, sy, w, h, tx, ty;
    };
    // Source positions are each part's net origin plus its depth, as in the boxes above: the right
    // arm at (40, 16) with depth 4 gives (44, 20). The two must change together. The character's
    // right arm lands at the left of the picture.
    const Part base[] = {
        {8, 8, 8, 8, 4, 0},     {20, 20, 8, 12, 4, 8}, {44, 20, 4, 12, 0, 8},
        {36, 52, 4, 12, 12, 8}, {4, 20, 4, 12, 4, 20}, {20, 52, 4, 12, 8, 20},
    };
    const Part outer[] = {
        {40, 8, 8, 8, 4, 0},    {20, 36, 8, 12, 4, 8}, {44, 36, 4, 12, 0, 8},
        {52, 52, 4, 12, 12, 8}, {4, 36, 4, 12, 4, 20}, {4, 52, 4, 12, 8, 20},
    };
    PixelGrid figure(16, 32);
    for (const Part& p : base)
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                figure.Set(p.tx + x, p.ty + y, skin.Get(p.sx + x, p.sy + y));
    for (const Part& p : outer)
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x) {
                // Below the threshold the base pixel copied earlier stays visible, so the outer
                // pass has to come second.
                Color32 c = skin.Get(p.sx + x, p.sy + y);
                // The outer layer is drawn alpha-tested: a pixel shows whole or not at all.
                if (c.a >= 128) figure.Set(p.tx + x, p.ty + y, Color32{c.r, c.g, c.b, 255});
            }
    PixelGrid out(width, height);
    // Centres the figure; with an odd remainder the extra pixel goes to the right or the bottom,
    // as width 101 at scale 4 leaves 18 on the left and 19 on the right.
    int ox = (width - 16 * scale) / 2, oy = (height - 32 * scale) / 2;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x)
            out.Fill(ox + x * scale, oy + y * scale, scale, scale, figure.Get(x, y));
    return out;
}

} // namespace content
