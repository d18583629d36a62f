#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace render::gl {

// A rectangle of the frame in pixels (origin lower left), from x0, y0 up to x1, y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    bool operator==(const PixelRect&) const = default;
};

// Everything a frame's picture depends on, read from the scene: every graphic, mesh renderer,
// camera and clip with what the drawers read of it (matrices, rectangles, colours, texts, the
// pictures and their revisions), the hierarchy's order, the screen size and a focused field's
// caret phase. Two frames with equal signatures draw the same picture, so the second is not drawn.
// It errs towards "changed": anything it cannot vouch for makes the frames differ.
//
// Each component's share is kept apart with the screen area it can paint (a graphic's rectangle,
// a text's block, a mesh's bounds as its cameras see them), so two signatures of the same scene
// also tell where their pictures can differ: the union of the areas, old and new, of the parts that
// changed. What could change everything (the hierarchy, a canvas, a screen camera) makes it all.
class FrameSignature {
public:
    // Reads the current engine's scene.
    void Build(int screenWidth, int screenHeight);
    bool operator==(const FrameSignature& other) const { return _words == other._words; }
    void Swap(FrameSignature& other) {
        _words.swap(other._words);
        _parts.swap(other._parts);
        std::swap(_header, other._header);
        std::swap(_width, other._width);
        std::swap(_height, other._height);
    }
    // The rectangle where this frame can differ from `before` (a frame of the same screen), cut
    // to the screen; nothing when the whole frame may differ.
    std::optional<PixelRect> Damage(const FrameSignature& before) const;

    // Screen area, in pixels; `full` for "anywhere".
    struct Area {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool full = false;
        bool Empty() const { return !full && (x1 <= x0 || y1 <= y0); }
        void Join(const Area& other);
    };

private:
    struct Part {
        uint32_t begin, end; // its words
        Area area;
    };
    template <class T> void Add(const T& value);
    std::vector<uint32_t> _words;
    std::vector<Part> _parts;
    uint32_t _header = 0;
    int _width = 0, _height = 0;
};

} // namespace render::gl
