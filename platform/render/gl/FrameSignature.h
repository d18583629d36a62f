#pragma once
#include <cstdint>
#include <vector>

namespace render::gl {

// Everything a frame's picture depends on, read from the scene: every graphic, mesh renderer,
// camera and clip with what the drawers read of it (matrices, rectangles, colours, texts, the
// pictures and their revisions), the hierarchy's order, the screen size and a focused field's
// caret phase. Two frames with equal signatures draw the same picture, so the second is not drawn.
// It errs towards "changed": anything it cannot vouch for makes the frames differ.
class FrameSignature {
public:
    // Reads the current engine's scene.
    void Build(int screenWidth, int screenHeight);
    bool operator==(const FrameSignature& other) const { return _words == other._words; }
    void Swap(FrameSignature& other) { _words.swap(other._words); }

private:
    template <class T> void Add(const T& value);
    std::vector<uint32_t> _words;
};

} // namespace render::gl
