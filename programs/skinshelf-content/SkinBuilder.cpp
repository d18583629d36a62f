/*
 * Paints a skin into a 64 x 64 grid, turning a part, layer and face into net coordinates through
 * the layout boxes. The shape-drawing methods all end in Rect, which clips to one face, while
 * Around and Map visit just the pixels of their faces; both routes write through SetNet. Finish
 * shades a copy, so the builder keeps its flat colours and can be painted further or finished
 * again without shading twice.
 */
#include "programs/skinshelf-content/SkinBuilder.h"

#include "programs/skinshelf-content/Random.h"

namespace content {

SkinBuilder::SkinBuilder(bool slim) : _slim(slim) {}

void SkinBuilder::SetNet(int x, int y, Color32 c) {
    if (x >= 0 && y >= 0 && x < 64 && y < 64) _grid.Set(x, y, c);
}

void SkinBuilder::Fill(Part part, Layer layer, Color32 c) {
    for (Side side : kAllSides)
        Face(part, layer, side, c);
}

void SkinBuilder::Face(Part part, Layer layer, Side side, Color32 c) {
    NetRect r = Box(part, layer).Face(side);
    Rect(part, layer, side, 0, 0, r.w, r.h, c);
}

// The top and bottom faces stay as they are. The width is asked for per face because it differs:
// on the body, front and back are 8 columns wide and the sides 4.
void SkinBuilder::Rows(Part part, Layer layer, int from, int to, Color32 c) {
    for (Side side : {Side::Right, Side::Front, Side::Left, Side::Back})
        Rect(part, layer, side, 0, from, Width(part, layer, side), to - from, c);
}

void SkinBuilder::Rect(Part part, Layer layer, Side side, int x, int y, int w, int h, Color32 c) {
    NetRect r = Box(part, layer).Face(side);
    // Clipping keeps a shape from spilling into the neighbouring face of the net: x = -1 with w =
    // 3 paints columns 0 and 1 only.
    for (int j = std::max(y, 0); j < std::min(y + h, r.h); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, r.w); ++i)
            SetNet(r.x + i, r.y + j, c);
}

void SkinBuilder::Mirror(Part part, Layer layer, Side side, int x, int y, int w, int h, Color32 c) {
    Rect(part, layer, side, x, y, w, h, c);
    // On a face 8 wide, x = 1 and w = 2 gives 8 - 1 - 2 = 5, so columns 1-2 are mirrored to
    // columns 5-6.
    Rect(part, layer, side, Width(part, layer, side) - x - w, y, w, h, c);
}

void SkinBuilder::Sides(Part part, Layer layer, int fromFront, int y, int w, int h, Color32 c) {
    int d = Box(part, layer).d;
    // The right face's front edge is its last column, the left face's its first.
    Rect(part, layer, Side::Right, d - fromFront - w, y, w, h, c);
    Rect(part, layer, Side::Left, fromFront, y, w, h, c);
}

Color32 SkinBuilder::At(Part part, Layer layer, Side side, int x, int y) const {
    NetRect r = Box(part, layer).Face(side);
    // Without this test a coordinate past the edge would read a pixel of the adjoining face.
    if (x < 0 || y < 0 || x >= r.w || y >= r.h) return kClear;
    return _grid.Get(r.x + x, r.y + y);
}

void SkinBuilder::Around(Part part, Layer layer,
                         const std::function<Color32(int aroundX, int y, Color32 current)>& f) {
    // The four side faces adjoin in the net, so one run of 2 (w + d) columns crosses them all;
    // adding d to v skips the rows of the top and bottom faces.
    NetBox b = Box(part, layer);
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < 2 * (b.w + b.d); ++x)
            SetNet(b.u + x, b.v + b.d + y, f(x, y, _grid.Get(b.u + x, b.v + b.d + y)));
}

void SkinBuilder::Map(Part part, Layer layer, Side side,
                      const std::function<Color32(int x, int y, Color32 current)>& f) {
    NetRect r = Box(part, layer).Face(side);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            SetNet(r.x + x, r.y + y, f(x, y, _grid.Get(r.x + x, r.y + y)));
}

PixelGrid SkinBuilder::Finish(Random& random) const {
    const float noise = _noise;
    PixelGrid out = _grid;
    for (Layer layer : {Layer::Base, Layer::Outer})
        for (Part part : kAllParts) {
            NetBox b = Box(part, layer);
            // The head is one big face: a gentler gradient keeps the eyes and chin clear.
            float slope = part == Part::Head ? 0.035f : 0.06f;
            for (Side side : kAllSides) {
                NetRect r = b.Face(side);
                for (int y = 0; y < r.h; ++y)
                    for (int x = 0; x < r.w; ++x) {
                        Color32 c = out.Get(r.x + x, r.y + y);
                        // Unpainted pixels are skipped before the random draw, so the sequence
                        // advances once per painted pixel in this loop order. Reordering the loops
                        // would give pixels different grain.
                        if (c.a == 0) continue;
                        float f = 1.0f;
                        if (side == Side::Top) {
                            f = 1.07f;
                        } else if (side == Side::Bottom) {
                            f = 0.8f;
                        } else {
                            // t runs from 0 in the top row to 1 in the bottom row. With slope 0.06
                            // the top row gets 1.06 + 0.05 = 1.11 and the bottom row 0.94 - 0.06 =
                            // 0.88. A face one row high would take the neutral 0.5, which avoids
                            // dividing by zero.
                            float t = r.h > 1 ? float(y) / float(r.h - 1) : 0.5f;
                            f = 1.0f + slope * (1.0f - 2.0f * t);
                            if (y == 0) f += 0.05f;
                            if (y == r.h - 1) f -= 0.06f;
                        }
                        if (noise > 0) f *= 1.0f + random.Range(-noise, noise);
                        out.Set(r.x + x, r.y + y, Shade(c, f));
                    }
            }
        }
    return out;
}

} // namespace content
