#pragma once
// Offscreen framebuffers behind the render textures cameras draw into.
#include <map>
#include <memory>

namespace engine {
class RenderTexture;
}

namespace render::gl {

// The samples a framebuffer gets when none are asked for: 4 where the driver offers them (it
// reports GL_MAX_SAMPLES), fewer where it offers fewer, 1 (no multisampling) where it offers none.
int OffscreenSamples();

// An offscreen framebuffer: an RGBA8 colour texture and a depth buffer. Multisampled, it draws
// into multisampled buffers (`fbo`) and Resolve() averages them into the colour texture (held by
// `resolved`): silhouette edges come out partly covered, while a texel inside a face keeps its
// exact colour, as every sample of a pixel there shades the same texel. Single-sampled, `fbo` and
// `resolved` are one framebuffer and Resolve() does nothing.
struct Framebuffer {
    unsigned fbo = 0;
    unsigned resolved = 0;
    unsigned color = 0;
    unsigned depth = 0;
    unsigned multiColor = 0;
    int width = 0;
    int height = 0;
    int samples = 1;

    // (Re)creates it at that size with that many samples (0: OffscreenSamples()); nothing when it
    // already has them. A multisampled framebuffer the driver refuses falls back to one sample.
    // Throws GlError when even that is incomplete.
    void Ensure(int w, int h, int wantedSamples = 0);
    void Release();
    // Makes the colour texture hold what was drawn into `fbo`. Binds no framebuffer afterwards.
    void Resolve() const;
    // Reads it back (from the resolved picture), bottom row first, 4 bytes a pixel.
    void ReadRgba(int x, int y, int w, int h, void* pixels) const;

private:
    int _wanted = -1;
    bool Make(int w, int h, int samples);
};

// The framebuffers of render textures, keyed by their run-unique id. Those known through a
// shared pointer are dropped by Sweep() once the render texture is gone.
class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Samples of the framebuffers made from now on (0: OffscreenSamples(), 1: none).
    void SetSamples(int samples) { _samples = samples; }

    // The framebuffer of `target`, at its size.
    Framebuffer& Get(engine::RenderTexture& target,
                     const std::shared_ptr<engine::RenderTexture>& owner = nullptr);
    // The framebuffer when one was made for it, else nullptr.
    const Framebuffer* Find(const engine::RenderTexture& target) const;
    void Sweep();

private:
    struct Entry {
        Framebuffer framebuffer;
        std::weak_ptr<engine::RenderTexture> owner;
        bool tracked = false;
    };
    std::map<int, Entry> _entries;
    int _samples = 0;
};

} // namespace render::gl
