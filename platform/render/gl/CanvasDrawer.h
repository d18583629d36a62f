#pragma once
// Draws the interface canvases (images, raw images, texts, masks) with OpenGL.
#include "platform/engine/Math.h"
#include "platform/render/gl/UiBatch.h"

#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace engine {
class GameObject;
class Graphic;
class Image;
class InputField;
class RawImage;
class RenderTexture;
class Text;
class Texture2D;
} // namespace engine

namespace render::gl {

class RenderTargets;
class TextRenderer;
struct TextStyle;
class TextureCache;
class Samplers;

// Draws the interface: every root canvas in sorting order (a nested canvas that overrides the
// sorting draws with its own order), each canvas's graphics in hierarchy order, depth first, so
// later ones lie on top. World coordinates under a root canvas are screen pixels. A RectMask2D
// clips its subtree with a scissor rectangle. Graphics that lie wholly outside the screen or their
// clip are skipped before their pictures are touched, so off-screen atlas pages stay undecoded.
class CanvasDrawer {
public:
    CanvasDrawer(TextureCache& textures, RenderTargets& targets, TextRenderer& text,
                 const Samplers& samplers);
    ~CanvasDrawer();
    CanvasDrawer(const CanvasDrawer&) = delete;
    CanvasDrawer& operator=(const CanvasDrawer&) = delete;

    // A frame in steps, so that its pictures decode while the rest of the frame is prepared:
    // BeginFrame collects what the canvases show and starts decoding, on another thread, the
    // pictures on screen not decoded yet; PrepareTexts lays out and draws the texts on screen
    // meanwhile; Draw waits for the decoding and draws. EndFrame ends the frame, drawn or not.
    // Nothing may use those pictures between BeginFrame and FinishDecoding (Draw calls it).
    // Draw alone collects and decodes itself.
    void BeginFrame(int screenWidth, int screenHeight);
    void PrepareTexts();
    void FinishDecoding();
    void EndFrame();
    void Draw(int screenWidth, int screenHeight);
    long long DrawCalls() const { return _batch.DrawCalls(); }
    // Covers the bound framebuffer's (width x height) pixels with `texture`'s texels one for one,
    // unblended: the window's copy of a frame kept offscreen.
    void CopyWhole(unsigned texture, int width, int height);

    // Called when a raw image about to be drawn shows a render target, with the framebuffer
    // bound that the interface draws into. `direct` says whether the image covers exactly the
    // target's pixels at (x, y), upright, untinted, with the whole picture: then the hook may draw
    // the target's camera straight into the frame there and return true, and the image is not
    // drawn. Otherwise (or when it returns false) it must make the target's picture ready to be
    // shown, rebinding the framebuffer it found.
    std::function<bool(const engine::RenderTexture& target, bool direct, int x, int y)> prepareTarget;

private:
    struct Command {
        engine::Graphic* graphic;
        engine::Rect clip;
        bool clipped;
        engine::InputField* caretOf; // the focused field this text shows, if any
    };
    struct Pass {
        int order;
        std::vector<Command> commands;
    };

    void CollectFrame(int screenWidth, int screenHeight);
    void Collect(engine::GameObject* object, bool isPassRoot, engine::Rect clip, bool clipped, size_t pass);
    void DecodePictures();
    void Run(const Command& command);
    void DrawImage(engine::Image& image, const Command& command);
    void DrawRawImage(engine::RawImage& image, const Command& command);
    void DrawText(engine::Text& text, const Command& command);
    void PrepareText(engine::Text& text, const Command& command);
    static float ScaleOf(const engine::Text& text);
    static TextStyle StyleOf(const engine::Text& text, const engine::Rect& r, float scale);

    // Quads in the local space of `m` (a graphic's local-to-screen matrix).
    bool Visible(const engine::Matrix4x4& m, const engine::Rect& local, const Command& command) const;
    void QuadLocal(const engine::Matrix4x4& m, float x0, float y0, float x1, float y1, float u0, float v0,
                   float u1, float v1, const engine::Color& color);
    void SetState(unsigned texture, unsigned sampler, const Command& command, bool blend = true,
                  bool premultiplied = false);
    unsigned CpuTargetTexture(const engine::RenderTexture& target);

    TextureCache& _textures;
    RenderTargets& _targets;
    TextRenderer& _text;
    const Samplers& _samplers;
    UiBatch _batch;
    std::vector<Pass> _passes;
    std::vector<engine::InputField*> _focused;
    std::map<int, unsigned> _cpuTargets;
    int _screenWidth = 0, _screenHeight = 0;
    // Set by BeginFrame: _passes hold this frame's commands.
    bool _collected = false;
    std::thread _decoding;
};

} // namespace render::gl
