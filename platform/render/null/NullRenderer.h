#pragma once
// The renderer that draws nothing, so capture code runs for real in logic tests.
#include "platform/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace render {

// Draws nothing. Render targets keep their camera's clear colour and the "screen" holds the
// clear colour of the first camera drawn, so capture code runs for real in logic tests.
class NullRenderer : public Renderer {
public:
    NullRenderer();
    ~NullRenderer() override;

    void DrawFrame() override;
    void RenderCamera(engine::Camera& camera) override;
    void ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int destX, int destY) override;
    int FrameWidth() const override;
    int FrameHeight() const override;

    int FramesDrawn() const { return _frames; }
    int CameraRenders() const { return _cameraRenders; }

private:
    engine::Color32 _screenColor{0, 0, 0, 255};
    int _frames = 0;
    int _cameraRenders = 0;
};

} // namespace render
