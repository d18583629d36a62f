#pragma once
// The renderer interface the engine draws with; the null and gl backends implement it.
#include "platform/assets/Texture2D.h"
#include "platform/engine/CameraCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"

#include <memory>

namespace engine {
class Camera;
} // namespace engine

namespace render {

// What the engine and the capture operations need of a renderer. Backends: null (tests) and gl
// (OpenGL). The scene never calls a backend directly: it draws what the scene holds, and only the
// capture operations (render a camera once, read pixels) reach it, through the engine-level
// interfaces CameraCapture and PixelSource.
class Renderer : public engine::FrameRenderer, public engine::PixelSource, public engine::CameraCapture {
public:
    ~Renderer() override = default;

    // Renders one camera into its target texture now (Camera::Render).
    void RenderCamera(engine::Camera& camera) override = 0;
    // Copies pixels from the active render target (or the last drawn frame when none is active)
    // into `dest` at (destX, destY). `source` is in pixels, origin lower left.
    void ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int destX, int destY) override = 0;
    // Size of the drawn frame in pixels.
    virtual int FrameWidth() const = 0;
    virtual int FrameHeight() const = 0;

    // The renderer the engine draws with now, or nullptr.
    static Renderer* Current();
};

} // namespace render
