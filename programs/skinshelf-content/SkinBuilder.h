#pragma once
// A 64 x 64 skin painted part by part and face by face. Face coordinates count from the face's
// top left as the net shows it (see SkinNet.h); writes outside a face are ignored, so callers can
// paint shapes that run over an edge.
#include "programs/skinshelf-content/Palette.h"
#include "programs/skinshelf-content/PixelGrid.h"
#include "programs/skinshelf-content/SkinNet.h"

#include <functional>

namespace content {

class Random;

class SkinBuilder {
public:
    explicit SkinBuilder(bool slim);

    bool slim() const { return _slim; }
    NetBox Box(Part part, Layer layer) const { return BoxOf(part, layer, _slim); }
    int Width(Part part, Layer layer, Side side) const { return Box(part, layer).Face(side).w; }
    int Height(Part part, Layer layer, Side side) const { return Box(part, layer).Face(side).h; }

    // Every face of the part.
    void Fill(Part part, Layer layer, Color32 c);
    // Rows [from, to) of the four side faces, counted from their top: a band all around.
    void Rows(Part part, Layer layer, int from, int to, Color32 c);
    void Rect(Part part, Layer layer, Side side, int x, int y, int w, int h, Color32 c);
    void Dot(Part part, Layer layer, Side side, int x, int y, Color32 c) {
        Rect(part, layer, side, x, y, 1, 1, c);
    }
    // The rectangle and its mirror image across the face's vertical centre line.
    void Mirror(Part part, Layer layer, Side side, int x, int y, int w, int h, Color32 c);
    // On both side faces, `w` columns starting `fromFront` columns behind the front edge.
    void Sides(Part part, Layer layer, int fromFront, int y, int w, int h, Color32 c);
    void Face(Part part, Layer layer, Side side, Color32 c);
    Color32 At(Part part, Layer layer, Side side, int x, int y) const;

    // Repaints every pixel of the four side faces through `f(aroundX, y, current)`, where aroundX
    // runs 0 .. 2 (w + d) - 1 around the part (right, front, left, back) and y down from the top.
    void Around(Part part, Layer layer, const std::function<Color32(int aroundX, int y, Color32 current)>& f);
    // Repaints every pixel of one face through `f(x, y, current)`.
    void Map(Part part, Layer layer, Side side,
             const std::function<Color32(int x, int y, Color32 current)>& f);

    // The finished skin: every painted pixel shaded (lighter top edges and top faces, darker
    // bottom edges and bottom faces, so the boxes read well in 3D) and varied by noise() (0.03,
    // the default, is the grain of a hand-painted skin; 0 keeps flat colours flat).
    PixelGrid Finish(Random& random) const;
    const PixelGrid& grid() const { return _grid; }
    float noise() const { return _noise; }
    void SetNoise(float noise) { _noise = noise; }

private:
    void SetNet(int x, int y, Color32 c);

    PixelGrid _grid{64, 64};
    bool _slim;
    float _noise = 0.03f;
};

} // namespace content
