#pragma once
// The OpenGL 3.3 renderer: scene, canvases, render targets and screen captures.
#include "platform/render/Renderer.h"

#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace render {

// Counts of GPU work since the renderer was made (render tests and benchmarks read them).
struct GlStats {
    long long framesDrawn = 0;
    long long cameraRenders = 0;
    long long textureUploads = 0;
    long long textUploads = 0;
    long long meshUploads = 0;
    long long drawCalls = 0;
};

// The OpenGL 3.3 core backend (through libepoxy). It needs a current context for its whole life;
// GlWindow makes one, with a window or offscreen.
//
// A frame (DrawFrame, the engine's step 6) is drawn into an offscreen framebuffer the size of the
// engine's screen: first the cameras whose target texture a raw image shows (a live 3D view drawn
// into its target), then every enabled camera without a target texture, in depth order, then the
// root canvases. Other cameras with a target draw only when asked (RenderCamera). That framebuffer keeps the
// last drawn frame, so reading "the screen" (ReadPixels with no active render texture, CaptureScreen) works
// at any time until the next frame, in particular at the end of the frame, and PresentTo copies it to a
// window.
//
// Colours are straight (not premultiplied) alpha everywhere; the screen stays opaque.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void DrawFrame() override;
    // Draws the camera into its target (or the active render texture, or the screen when it has
    // neither) and reads a render texture's picture back into its CPU pixels.
    void RenderCamera(engine::Camera& camera) override;
    // From RenderTexture::Active()'s CPU pixels, or from the last drawn frame when none is active.
    void ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int destX, int destY) override;
    int FrameWidth() const override;
    int FrameHeight() const override;

    // The last drawn frame as a new RGBA texture (bottom row first, like every texture).
    std::shared_ptr<engine::Texture2D> CaptureScreen();
    // Copies the last drawn frame to the current context's default framebuffer of width x height.
    void PresentTo(int width, int height);

    GlStats Stats() const;
    // The font files texts are drawn with; empty when fontconfig found none.
    std::string FontFile(bool bold = false) const;
    // Whether the interface font has a glyph for the character (rather than a missing-glyph box).
    bool FontHasGlyph(char32_t character, bool bold = false) const;
    // "4.5 (Core Profile) Mesa ... | llvmpipe ...".
    static std::string ContextDescription();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace render
