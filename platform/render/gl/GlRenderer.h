#pragma once
// The OpenGL 3.3 renderer: scene, canvases, render targets and screen captures.
#include "platform/assets/TextPainter.h"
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
    long long framesSkipped = 0;    // frames that would have looked like the one before
    long long framesIntoWindow = 0; // of the drawn ones, those drawn straight into the window
    long long cameraRenders = 0;
    long long textureUploads = 0;
    long long textUploads = 0;
    long long meshUploads = 0;
    long long drawCalls = 0;
    long long framesInParts = 0; // of the drawn ones, those redrawn only where they changed
    // What the last drawn frame redrew (pixels, origin lower left): the whole frame or a part.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    } lastRedrawn;
};

// The OpenGL 3.3 core backend (through libepoxy). It needs a current context for its whole life;
// GlWindow makes one, with a window or offscreen.
//
// A frame (DrawFrame, the engine's step 6) is drawn into the window's back buffer when the window
// asked for that (DrawIntoWindow), has the engine's screen size and the frame is not to be
// multisampled (SetMultisample, SetSmoothWindow), else into an offscreen
// framebuffer the size of the engine's screen: every enabled camera without a target texture, in depth order,
// then the root canvases. A raw image showing a camera's target (a live 3D view) has that camera drawn when
// the image is reached: straight into the frame when the image covers exactly the target's pixels, else into
// the target. Other cameras with a target draw only when asked (RenderCamera). That framebuffer keeps the
// last drawn frame, so reading "the screen" (ReadPixels with no active render texture, CaptureScreen) works
// at any time until the next frame, in particular at the end of the frame, and PresentTo copies it to a
// window. A frame in the window's back buffer is read from there until the buffers are swapped, and after
// that drawn once more offscreen to be read. A frame whose scene would draw the same picture as the last one
// (FrameSignature) is not drawn at all. A frame drawn offscreen over the one before it, where only some
// parts changed (a character moving, a caret blinking, a button flashing), is redrawn only inside the
// rectangle those parts covered in either frame: everything is drawn as for a whole frame, with the
// scissor cut to that rectangle, so the pixels come out the same as a whole frame's.
//
// Colours are straight (not premultiplied) alpha everywhere, except in a camera's target cleared to
// clear, which holds alpha-weighted colours (blended and smoothed pixels drawn over nothing) and is
// laid on the interface accordingly; the screen stays opaque.
class GlRenderer : public Renderer, public engine::TextPainter {
public:
    GlRenderer();
    ~GlRenderer() override;
    // A line in the interface font, read back from the texture the interface would draw.
    std::shared_ptr<engine::Texture2D> PaintText(const std::string& text, int pixelSize, bool bold) override;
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
    // Frames are drawn straight into the current context's default framebuffer (the window's back
    // buffer) while it is width x height, the engine's screen size, and the window has a depth
    // buffer; 0 x 0 (the default) keeps them in the offscreen framebuffer.
    void DrawIntoWindow(int width, int height);
    // Makes the last drawn frame the content of the default framebuffer of width x height: nothing
    // when it was drawn there, else a copy (scaled when the sizes differ).
    void PresentTo(int width, int height);
    // The window's buffers were swapped: its back buffer no longer holds the frame.
    void Swapped();

    GlStats Stats() const;
    // Whether live 3D views may be drawn straight into the frame (on by default); off, every view
    // is drawn into its target and laid on the frame, as benchmarks and tests compare.
    void SetDirectViews(bool on);
    // Samples a pixel of the offscreen frame and of render targets gets from now on: 0 (the default)
    // for 4 where the driver offers them, 1 for none. Multisampling smooths silhouette edges and
    // leaves a face's texels exact; reads and screenshots see the resolved picture.
    void SetMultisample(int samples);
    // The samples the offscreen frame has (or will have), after any fallback of the driver.
    int OffscreenSamples() const;
    // Whether frames for the window are drawn multisampled too: offscreen, then resolved into the
    // window as they are presented, instead of straight into its back buffer. On by default except
    // on a software rasteriser (llvmpipe and the like), where it would cost most of the frame rate.
    void SetSmoothWindow(bool on);
    bool SmoothWindow() const;
    // Whether frames for the window are kept offscreen too (off by default): each is then redrawn
    // only where it changed and copied to the window as it is shown, rather than drawn whole
    // straight into the back buffer, which holds nothing usable after a swap.
    void SetKeepWindowFrame(bool on);
    // Before anything is drawn, up to `frames` frames while a scene change is pending (the first
    // scene hands over to the next within a frame or two) are not drawn: that picture would be
    // replaced before it is seen, and costs a whole frame of a software renderer at start.
    void SetHoldFirstFrames(int frames);
    // Whether a frame may be redrawn in parts (on by default); off, every frame is drawn whole.
    void SetPartialRedraw(bool on);
    // The next frame is drawn even if it would look like the last one.
    void Invalidate();
    // Waits until the GPU has finished everything asked of it (glFinish): a frame is only drawn then.
    void Finish();
    // The font files texts are drawn with; empty when fontconfig found none.
    std::string FontFile(bool bold = false) const;
    // Whether the interface font has a glyph for the character (rather than a missing-glyph box).
    bool FontHasGlyph(char32_t character, bool bold = false) const;
    // The font file that draws the character: the interface font or the fallback that has it.
    std::string FontFileFor(char32_t character, bool bold = false) const;
    // "4.5 (Core Profile) Mesa ... | llvmpipe ...".
    static std::string ContextDescription();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace render
