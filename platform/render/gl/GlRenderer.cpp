#include "platform/render/gl/GlRenderer.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/CanvasDrawer.h"
#include "platform/render/gl/FrameClip.h"
#include "platform/render/gl/FrameSignature.h"
#include "platform/render/gl/GlError.h"
#include "platform/render/gl/MeshCache.h"
#include "platform/render/gl/RenderTargets.h"
#include "platform/render/gl/Samplers.h"
#include "platform/render/gl/SceneDrawer.h"
#include "platform/render/gl/TextRenderer.h"
#include "platform/render/gl/TextureCache.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <epoxy/gl.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace render {

namespace {

// Fails clearly, before any other GL call, when there is no usable context.
void RequireContext() {
    if (!glGetString(GL_VERSION))
        throw GlError("the OpenGL renderer needs a current OpenGL context (create a GlWindow first)");
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33)
        throw GlError("the OpenGL renderer needs OpenGL 3.3 core, the context has " +
                      std::string(reinterpret_cast<const char*>(glGetString(GL_VERSION))));
}

// Mesa's and other software rasterisers: there, multisampling the whole window costs about three
// times the frame (measured at 1080 x 1920 on two cores), so window frames stay single-sampled.
bool SoftwareRasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    std::string renderer = name ? name : "";
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"})
        if (renderer.find(soft) != std::string::npos) return true;
    return false;
}

} // namespace

struct GlRenderer::Impl {
    // Declared first so that it is checked before the members below make GL objects.
    struct Check {
        Check() { RequireContext(); }
    } check;
    gl::TextureCache textures;
    gl::Samplers samplers;
    gl::MeshCache meshes;
    gl::RenderTargets targets;
    gl::TextRenderer text;
    gl::SceneDrawer scene{textures, meshes, samplers};
    gl::CanvasDrawer canvas{textures, targets, text, samplers};
    gl::Framebuffer screen;
    // Render textures drawn on the GPU since their CPU pixels were last read back.
    std::set<int> staleTargets;
    // Live views drawn straight into the frame: their targets hold no picture of this frame.
    std::set<int> directTargets, unreadTargets, preparedTargets;
    gl::FrameSignature last, next;
    // Where the last drawn frame is: in the offscreen framebuffer, in the window's back buffer
    // (not shown yet), or only on the window (the back buffer was swapped and holds nothing).
    enum class Held { Offscreen, Back, Shown } held = Held::Offscreen;
    // The window's drawable while frames may go straight into its back buffer; 0 when they may not.
    int windowWidth = 0, windowHeight = 0;
    bool drewDirect = false;
    bool redraw = true;
    bool directViews = true;
    // Samples of the offscreen frame and targets (0: as many as OffscreenSamples() gives).
    int samples = 0, screenSamples = 0;
    // Frames for the window go through the multisampled frame too (resolved into the window)
    // rather than straight into its single-sampled back buffer.
    bool smoothWindow = !SoftwareRasteriser();
    bool keepWindowFrame = false;
    bool partialRedraw = true;
    int holdFirstFrames = 0;
    // The offscreen framebuffer holds the last drawn frame whole: the next may be drawn over it.
    bool kept = false;
    long long inParts = 0;
    GlStats::Area lastRedrawn;
    long long frames = 0;
    long long skipped = 0;
    long long intoWindow = 0;
    long long cameraRenders = 0;

    Impl() {
        canvas.prepareTarget = [this](const engine::RenderTexture& target, bool direct, int x, int y) {
            return PrepareTarget(target, direct, x, y);
        };
        // Text fields place the caret under the pointer with the widths drawn here.
        engine::TextMetrics::SetMeasure(
            [this](const std::string& s, int pixelSize, bool bold) { return text.Width(s, pixelSize, bold); },
            [this](const std::string& s, int pixelSize, bool bold, int wrapWidth) {
                return text.LineCount(s, pixelSize, bold, wrapWidth);
            },
            [this](int pixelSize, bool bold) { return text.LineSkip(pixelSize, bold, 1); });
    }
    ~Impl() {
        engine::TextMetrics::SetMeasure({});
        screen.Release();
    }

    // The screen framebuffer at the engine's screen size; black until something is drawn. True
    // when it was (re)made.
    bool EnsureScreen() {
        int w = std::max(1, engine::Screen::Width()), h = std::max(1, engine::Screen::Height());
        const int wanted = WantedSamples();
        if (screen.fbo && screen.width == w && screen.height == h && screenSamples == wanted) return false;
        screen.Ensure(w, h, wanted);
        screenSamples = wanted;
        glBindFramebuffer(GL_FRAMEBUFFER, screen.fbo);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        screen.Resolve();
        return true;
    }
    // Frames go into the window's back buffer while it has the engine's screen size: no
    // screen-sized framebuffer to clear and copy to the window each frame. Multisampled window
    // frames are drawn offscreen instead and reach the window resolved when they are shown.
    bool WindowSized() const {
        return windowWidth > 0 && windowWidth == std::max(1, engine::Screen::Width()) &&
               windowHeight == std::max(1, engine::Screen::Height());
    }
    bool Direct() const { return WindowSized() && !(smoothWindow && FrameSamples() > 1) && !keepWindowFrame; }
    // A window frame kept offscreen has the samples the window would have: one, unless smooth.
    int WantedSamples() const { return keepWindowFrame && WindowSized() && !smoothWindow ? 1 : samples; }
    int FrameSamples() const {
        const int wanted = WantedSamples();
        if (screen.fbo && screenSamples == wanted) return screen.samples;
        return wanted > 0 ? std::min(wanted, gl::OffscreenSamples()) : gl::OffscreenSamples();
    }
    // The whole frame, or only the pixels inside `part`.
    void Draw(unsigned fbo, int w, int h, const gl::PixelRect* part = nullptr);
    // Makes sure the frame can be read (the window's back buffer or the offscreen framebuffer
    // holds it) and binds that for reading.
    void BindFrameForRead();
    int HeldWidth() const { return held == Held::Offscreen ? screen.width : windowWidth; }
    int HeldHeight() const { return held == Held::Offscreen ? screen.height : windowHeight; }
    bool PrepareTarget(const engine::RenderTexture& target, bool direct, int x, int y);
    // Draws a live view's picture into its own target, for a read of its pixels.
    void DrawTargetForRead(engine::RenderTexture& target);
};

void GlRenderer::Impl::DrawTargetForRead(engine::RenderTexture& target) {
    unreadTargets.erase(target.id());
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        if (camera->targetTexture().get() != &target) continue;
        gl::Framebuffer& fb = targets.Get(target, camera->targetTexture());
        glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
        scene.Draw(*camera, fb.width, fb.height, false);
        fb.Resolve();
        staleTargets.insert(target.id());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>()) {
    engine::Texture2D::SetPixelSource(this);
    engine::TextPainter::SetCurrent(this);
}

GlRenderer::~GlRenderer() {
    if (engine::Texture2D::GetPixelSource() == this) engine::Texture2D::SetPixelSource(nullptr);
    if (engine::TextPainter::Current() == this) engine::TextPainter::SetCurrent(nullptr);
}

std::shared_ptr<engine::Texture2D> GlRenderer::PaintText(const std::string& text, int pixelSize, bool bold) {
    gl::TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    const gl::TextBlock* block = _impl->text.Get(text, style);
    if (!block || !block->texture) return nullptr;
    std::vector<uint8_t> rgba(size_t(block->width) * block->height * 4);
    glBindTexture(GL_TEXTURE_2D, block->texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // The block's rows are uploaded bottom first, as textures keep them.
    auto picture = std::make_shared<engine::Texture2D>(block->width, block->height);
    std::memcpy(picture->Data(), rgba.data(), rgba.size());
    picture->Apply();
    return picture;
}

std::string GlRenderer::ContextDescription() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "no context") + " | " + (renderer ? renderer : "?");
}

void GlRenderer::DrawFrame() {
    Impl& d = *_impl;
    if (d.holdFirstFrames > 0 && d.frames == 0 && engine::Engine::HasCurrent() &&
        engine::Engine::Current().HasPendingSceneChange()) {
        --d.holdFirstFrames;
        ++d.skipped;
        return;
    }
    d.holdFirstFrames = 0;
    const bool direct = d.Direct();
    if (direct != d.drewDirect) d.redraw = true;
    if (!direct && d.EnsureScreen()) d.redraw = true;
    const int w = direct ? d.windowWidth : d.screen.width, h = direct ? d.windowHeight : d.screen.height;
    // Pictures shown for the first time decode on other threads while the rest is made ready;
    // however the frame ends, the decoding is waited for and what was collected let go.
    d.canvas.BeginFrame(w, h);
    struct EndCanvasFrame {
        gl::CanvasDrawer& canvas;
        ~EndCanvasFrame() { canvas.EndFrame(); }
    } endCanvasFrame{d.canvas};
    // A frame that would look like the last one is not drawn: the window (or the offscreen
    // framebuffer) still shows it.
    d.next.Build(w, h);
    if (!d.redraw && d.next == d.last) {
        ++d.skipped;
        return;
    }
    // Over the kept frame, only what changed is drawn again; a part nearly the frame's size is not
    // worth the cut.
    std::optional<gl::PixelRect> part;
    if (!d.redraw && !direct && d.kept && d.partialRedraw) part = d.next.Damage(d.last);
    if (part && int64_t(part->Width()) * part->Height() > int64_t(w) * h * 3 / 4) part.reset();
    d.last.Swap(d.next);
    d.redraw = false;
    d.drewDirect = direct;
    ++d.frames;
    // A frame that failed half-way is no frame to draw over.
    d.kept = false;
    d.canvas.PrepareTexts();
    d.Draw(direct ? 0 : d.screen.fbo, w, h, part ? &*part : nullptr);
    d.lastRedrawn =
        part ? GlStats::Area{part->x0, part->y0, part->Width(), part->Height()} : GlStats::Area{0, 0, w, h};
    if (part) ++d.inParts;
    d.kept = !direct;
    if (!direct) d.screen.Resolve();
    d.held = direct ? Impl::Held::Back : Impl::Held::Offscreen;
    if (direct) ++d.intoWindow;

    d.text.EndFrame();
    if (d.frames % 60 == 0) {
        d.textures.Sweep();
        d.meshes.Sweep();
        d.targets.Sweep();
    }
}

void GlRenderer::Impl::Draw(unsigned fbo, int w, int h, const gl::PixelRect* part) {
    preparedTargets.clear();
    directTargets.clear();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    if (part)
        gl::FrameClip::Set(part->x0, part->y0, part->Width(), part->Height());
    else
        gl::FrameClip::Clear();
    gl::FrameClip::Apply(false);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // A 3D view may show a picture the canvases decode.
    canvas.FinishDecoding();
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (!camera->targetTexture()) scene.Draw(*camera, w, h, true);
    canvas.Draw(w, h);
    gl::FrameClip::Clear();
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::Impl::BindFrameForRead() {
    if (held == Held::Shown) {
        // The window shows the frame but no longer holds it: the same scene is drawn again
        // offscreen, once, for reading.
        EnsureScreen();
        Draw(screen.fbo, screen.width, screen.height);
        screen.Resolve();
        held = Held::Offscreen;
    } else if (held == Held::Offscreen) {
        EnsureScreen();
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, held == Held::Back ? 0 : screen.resolved);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// A camera with a target is drawn while a raw image on screen shows that target (a live 3D view),
// and otherwise only on request (RenderCamera). A view that covers exactly its target's pixels is
// drawn straight into the frame over what lies below, which is the same picture as drawing the
// target (cleared to transparent, or to an opaque colour) and laying it on top, without the
// screen-sized pass of each. Otherwise the picture is drawn into the target and stays on the GPU
// until something reads its pixels.
bool GlRenderer::Impl::PrepareTarget(const engine::RenderTexture& target, bool direct, int x, int y) {
    if (preparedTargets.count(target.id())) return directTargets.count(target.id()) > 0;
    preparedTargets.insert(target.id());
    std::vector<engine::Camera*> cameras;
    for (engine::Camera* camera : engine::Camera::AllCameras())
        if (camera->targetTexture().get() == &target) cameras.push_back(camera);
    if (cameras.empty()) return false;
    engine::Camera& first = *cameras.front();
    bool clears = first.clearFlags() == engine::CameraClearFlags::SolidColor ||
                  first.clearFlags() == engine::CameraClearFlags::Skybox;
    float alpha = first.backgroundColor().a;
    if (directViews && direct && cameras.size() == 1 && clears && (alpha == 0 || alpha == 1)) {
        if (alpha == 1) {
            engine::Color bg = first.backgroundColor();
            gl::FrameClip::Apply(true, x, y, target.width(), target.height());
            glClearColor(bg.r, bg.g, bg.b, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            gl::FrameClip::Apply(false);
        }
        scene.DrawOver(first, x, y, target.width(), target.height());
        directTargets.insert(target.id());
        unreadTargets.insert(target.id());
        return true;
    }
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // The target is drawn whole: the frame's clip is no part of it.
    gl::FrameClip::Suspend whole;
    auto shared = first.targetTexture();
    gl::Framebuffer& fb = targets.Get(*shared, shared);
    glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
    for (engine::Camera* camera : cameras)
        scene.Draw(*camera, fb.width, fb.height, false);
    fb.Resolve();
    staleTargets.insert(target.id());
    unreadTargets.erase(target.id());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return false;
}

void GlRenderer::RenderCamera(engine::Camera& camera) {
    Impl& d = *_impl;
    ++d.cameraRenders;
    // The picture it makes may be on screen (or be the screen): the next frame is drawn anew.
    d.redraw = true;
    const std::shared_ptr<engine::RenderTexture>& own = camera.targetTexture();
    engine::RenderTexture* target = own ? own.get() : engine::RenderTexture::Active();
    if (target) {
        gl::Framebuffer& fb = d.targets.Get(*target, own);
        glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
        d.scene.Draw(camera, fb.width, fb.height, false);
        fb.Resolve();
        // The CPU copy is what ReadPixels and the null-compatible code paths read.
        fb.ReadRgba(0, 0, fb.width, fb.height, target->Pixels().data());
        d.staleTargets.erase(target->id());
        d.unreadTargets.erase(target->id());
    } else {
        // Drawn over the last frame, wherever it is held.
        d.BindFrameForRead();
        glBindFramebuffer(GL_FRAMEBUFFER, d.held == Impl::Held::Back ? 0 : d.screen.fbo);
        d.scene.Draw(camera, d.HeldWidth(), d.HeldHeight(), true);
        if (d.held != Impl::Held::Back) d.screen.Resolve();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::ReadPixels(const engine::Rect& source, engine::Texture2D& dest, int destX, int destY) {
    Impl& d = *_impl;
    if (engine::RenderTexture* active = engine::RenderTexture::Active()) {
        if (d.unreadTargets.count(active->id())) d.DrawTargetForRead(*active);
        if (d.staleTargets.erase(active->id())) {
            if (const gl::Framebuffer* fb = d.targets.Find(*active))
                fb->ReadRgba(0, 0, fb->width, fb->height, active->Pixels().data());
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        }
        active->CopyTo(source, dest, destX, destY);
        return;
    }
    d.BindFrameForRead();
    const int frameW = d.HeldWidth(), frameH = d.HeldHeight();
    const int srcX = static_cast<int>(source.x), srcY = static_cast<int>(source.y);
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // The part of the block inside both the frame and the texture.
    const int c0 = std::max({0, -srcX, -destX});
    const int c1 = std::min({w, frameW - srcX, dest.width() - destX});
    const int r0 = std::max({0, -srcY, -destY});
    const int r1 = std::min({h, frameH - srcY, dest.height() - destY});
    if (c1 <= c0 || r1 <= r0) return;
    const int cols = c1 - c0, rows = r1 - r0;
    std::vector<uint8_t> pixels(size_t(cols) * rows * 4);
    glReadPixels(srcX + c0, srcY + r0, cols, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const int bpp = dest.BytesPerPixel();
    uint8_t* out = dest.Data();
    for (int row = 0; row < rows; ++row) {
        const uint8_t* s = &pixels[size_t(row) * cols * 4];
        uint8_t* o = out + (size_t(destY + r0 + row) * dest.width() + destX + c0) * bpp;
        if (bpp == 4) {
            std::memcpy(o, s, size_t(cols) * 4);
        } else {
            for (int c = 0; c < cols; ++c, s += 4, o += 3)
                std::memcpy(o, s, 3);
        }
    }
}

int GlRenderer::FrameWidth() const {
    const Impl& d = *_impl;
    if (d.held != Impl::Held::Offscreen) return d.windowWidth;
    return d.screen.fbo ? d.screen.width : engine::Screen::Width();
}

int GlRenderer::FrameHeight() const {
    const Impl& d = *_impl;
    if (d.held != Impl::Held::Offscreen) return d.windowHeight;
    return d.screen.fbo ? d.screen.height : engine::Screen::Height();
}

std::shared_ptr<engine::Texture2D> GlRenderer::CaptureScreen() {
    Impl& d = *_impl;
    d.BindFrameForRead();
    auto shot = std::make_shared<engine::Texture2D>(d.HeldWidth(), d.HeldHeight());
    glReadPixels(0, 0, d.HeldWidth(), d.HeldHeight(), GL_RGBA, GL_UNSIGNED_BYTE, shot->Data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    shot->Apply();
    return shot;
}

void GlRenderer::DrawIntoWindow(int width, int height) {
    Impl& d = *_impl;
    if (width == d.windowWidth && height == d.windowHeight) return;
    d.windowWidth = d.windowHeight = 0;
    if (width <= 0 || height <= 0) return;
    // The 3D views need the window's depth buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &depthBits);
    if (depthBits < 16) return;
    d.windowWidth = width;
    d.windowHeight = height;
}

void GlRenderer::Swapped() {
    Impl& d = *_impl;
    if (d.held == Impl::Held::Back) d.held = Impl::Held::Shown;
}

void GlRenderer::PresentTo(int width, int height) {
    Impl& d = *_impl;
    if (d.held != Impl::Held::Offscreen && d.Direct() && width == d.windowWidth && height == d.windowHeight) {
        // Swapped already (the window was uncovered, say): the same frame is drawn again.
        if (d.held == Impl::Held::Shown) {
            d.Draw(0, width, height);
            d.held = Impl::Held::Back;
        }
        return;
    }
    if (d.held == Impl::Held::Shown) d.BindFrameForRead();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (!d.screen.fbo) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    bool same = width == d.screen.width && height == d.screen.height;
    if (same) {
        // Drawn with the interface program rather than blitted: on Mesa's software renderer the
        // first blit builds and compiles shaders of its own (about 26 ms at start, the first
        // frame waiting on it), while this reuses a compiled program. Texel for pixel, unblended.
        d.canvas.CopyWhole(d.screen.color, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.screen.resolved);
    glBlitFramebuffer(0, 0, d.screen.width, d.screen.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::SetKeepWindowFrame(bool on) {
    if (_impl->keepWindowFrame == on) return;
    _impl->keepWindowFrame = on;
    _impl->redraw = true;
}

void GlRenderer::SetHoldFirstFrames(int frames) {
    _impl->holdFirstFrames = std::max(0, frames);
}

void GlRenderer::SetPartialRedraw(bool on) {
    _impl->partialRedraw = on;
}

void GlRenderer::SetDirectViews(bool on) {
    _impl->directViews = on;
    _impl->redraw = true;
}

void GlRenderer::SetMultisample(int samples) {
    Impl& d = *_impl;
    d.samples = std::max(0, samples);
    d.targets.SetSamples(d.samples);
    d.redraw = true;
}

int GlRenderer::OffscreenSamples() const {
    return _impl->FrameSamples();
}

bool GlRenderer::SmoothWindow() const {
    return _impl->smoothWindow;
}

void GlRenderer::SetSmoothWindow(bool on) {
    _impl->smoothWindow = on;
    _impl->redraw = true;
}

void GlRenderer::Finish() {
    glFinish();
}

void GlRenderer::Invalidate() {
    _impl->redraw = true;
}

GlStats GlRenderer::Stats() const {
    const Impl& d = *_impl;
    GlStats s;
    s.framesDrawn = d.frames;
    s.framesSkipped = d.skipped;
    s.framesIntoWindow = d.intoWindow;
    s.cameraRenders = d.cameraRenders;
    s.textureUploads = d.textures.Uploads();
    s.textUploads = d.text.Uploads();
    s.meshUploads = d.meshes.Uploads();
    s.drawCalls = d.scene.DrawCalls() + d.canvas.DrawCalls();
    s.framesInParts = d.inParts;
    s.lastRedrawn = d.lastRedrawn;
    return s;
}

std::string GlRenderer::FontFile(bool bold) const {
    return _impl->text.FontFile(bold);
}

bool GlRenderer::FontHasGlyph(char32_t character, bool bold) const {
    return _impl->text.HasGlyph(character, bold);
}

std::string GlRenderer::FontFileFor(char32_t character, bool bold) const {
    return _impl->text.FileFor(character, bold);
}

} // namespace render
