#pragma once
// Offscreen framebuffers behind the render textures cameras draw into.
#include <map>
#include <memory>

namespace engine {
class RenderTexture;
}

namespace render::gl {

// An offscreen framebuffer: an RGBA8 colour texture and a depth buffer.
struct Framebuffer {
    unsigned fbo = 0;
    unsigned color = 0;
    unsigned depth = 0;
    int width = 0;
    int height = 0;

    // (Re)creates it at that size; nothing when it already has it. Throws GlError when incomplete.
    void Ensure(int w, int h);
    void Release();
    // Reads it back, bottom row first, 4 bytes a pixel.
    void ReadRgba(int x, int y, int w, int h, void* pixels) const;
};

// The framebuffers of render textures, keyed by their run-unique id. Those known through a
// shared pointer are dropped by Sweep() once the render texture is gone.
class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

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
};

} // namespace render::gl
