#pragma once
#include <optional>

// Where the parts of the character lie in a skin picture (the standard net), in skin texels with
// rows counted from the top: what the editor needs to keep a brush or a fill on one face and to
// find the mirrored texel of a stroke. An HD picture (128 x 128) has the same net at twice the
// size: every box scaled by the picture's width over 64.

enum class SkinLayer { Base, Outer };
enum class NetLayout { Classic, Slim, Legacy };
enum class NetFace { Right, Front, Left, Back, Top, Bottom };

struct NetRect {
    int x = 0, y = 0, width = 0, height = 0; // from the top-left
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct NetTexel {
    int x = 0, y = 0; // from the top-left
    bool operator==(const NetTexel&) const = default;
};

struct NetFaceAt {
    int box = -1; // index into the layout's boxes
    NetFace face = NetFace::Front;
    NetRect rect;
};

// One box of the net: the part it dresses, its layer, the net's top-left corner and its size.
struct NetBox {
    const char* part;
    const char* object; // the model's object that draws it ("Head", "Hat", ...)
    SkinLayer layer;
    int u, v, w, h, d;
    NetRect Face(NetFace face) const;
};

class SkinNet {
public:
    // Texels of the picture per texel of the standard 64-wide net (1, or 2 for 128 x 128).
    static int ScaleFor(int width) { return width >= 128 ? width / 64 : 1; }

    // Legacy for a picture twice as wide as high (64 x 32); Slim when the right arm's outermost
    // column (texels 54..55, rows 20..31 of the standard net) is wholly transparent; Classic
    // otherwise. `alphaAt(x, yFromTop)` reads a texel's alpha.
    template <class AlphaAt> static NetLayout Detect(int width, int height, AlphaAt alphaAt) {
        if (width == 2 * height) return NetLayout::Legacy;
        const int s = ScaleFor(width);
        for (int y = 20 * s; y < 32 * s; ++y)
            for (int x = 54 * s; x < 56 * s; ++x)
                if (alphaAt(x, y) > 0) return NetLayout::Classic;
        return NetLayout::Slim;
    }

    explicit SkinNet(NetLayout layout, int scale = 1);

    NetLayout layout() const { return _layout; }
    int scale() const { return _scale; }
    int boxCount() const { return _count; }
    const NetBox& box(int i) const { return _boxes[i]; }

    // The face of a box that holds the texel; none for texels of no face.
    std::optional<NetFaceAt> FaceAt(NetTexel t) const;
    // The texel that mirrors `t`: the other arm's or leg's matching texel, or the mirrored
    // column of the head and body (the left and right sides swap). None outside every face, and
    // for legacy arms and legs, which the model already mirrors from one picture.
    std::optional<NetTexel> Mirror(NetTexel t) const;

private:
    NetLayout _layout;
    int _scale = 1;
    NetBox _boxes[12];
    int _count = 0;
};
