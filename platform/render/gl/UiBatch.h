#pragma once
// Batches interface triangles into few OpenGL draw calls.
#include "platform/render/gl/GlShader.h"

#include <vector>

namespace render::gl {

// A corner of an interface triangle: screen pixels (origin lower left), texture coordinate and a
// straight-alpha colour that multiplies the texture.
struct UiVertex {
    float x, y, u, v, r, g, b, a;
};

// The pixels drawing is limited to; disabled: the whole screen.
struct Scissor {
    bool enabled = false;
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Scissor&) const = default;
};

// Collects interface triangles that share a texture, sampler and scissor and draws them in one
// call; a change of any of these draws what was collected first, so drawing order is kept.
// Blending is straight alpha over what is below, and keeps the destination opaque where it was.
class UiBatch {
public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    void Begin(int screenWidth, int screenHeight);
    // `blend`: false for what covers what lies below wholly (opaque colour and texture), which the
    // software renderer then draws without reading the frame back. `premultiplied`: the texture's
    // colours are already weighted by their alpha (a picture drawn over clear, such as a camera's
    // target, whose smoothed edges and half-clear texels would otherwise come out too dark); the
    // vertex colour must then be premultiplied too.
    void SetState(unsigned texture, unsigned sampler, const Scissor& scissor, bool blend = true,
                  bool premultiplied = false);
    // Two triangles: a-b-c and a-c-d.
    void Quad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void Triangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    void End();

    long long DrawCalls() const { return _drawCalls; }

private:
    void Flush();

    GlShader _shader;
    int _uScreen, _uTexture;
    unsigned _vao = 0, _vbo = 0;
    size_t _capacity = 0;
    std::vector<UiVertex> _vertices;
    unsigned _texture = 0, _sampler = 0;
    bool _blend = true;
    bool _premultiplied = false;
    Scissor _scissor;
    int _screenWidth = 0, _screenHeight = 0;
    long long _drawCalls = 0;
};

} // namespace render::gl
