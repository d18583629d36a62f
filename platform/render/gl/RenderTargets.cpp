/*
 * Gives render textures their framebuffers, rebuilt when the size or sample count asked for
 * changes, and copies multisampled drawing into a readable texture. RenderTargets looks up an
 * entry by render texture id and has Ensure keep or rebuild its framebuffer, with Make doing the
 * allocation. Drawing goes into `fbo`; Resolve must follow before the colour texture or ReadRgba
 * shows a multisampled picture. Framebuffer has no destructor, so its GL names live until Release
 * is called, and a current context is needed throughout, destruction included.
 */
#include "platform/render/gl/RenderTargets.h"

#include "platform/assets/RenderTexture.h"
#include "platform/render/gl/GlError.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <string>

namespace render::gl {

// The driver is asked once, on the first call, so a context must be current by then. A limit of 8
// gives 4, 2 gives 2, and a query that leaves 0 gives 1.
int OffscreenSamples() {
    static const int samples = [] {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        return std::clamp(static_cast<int>(most), 1, 4);
    }();
    return samples;
}

void Framebuffer::Ensure(int w, int h, int wantedSamples) {
    // Sizes are raised to 1 before the comparison, so a 0 x 0 request matches the stored 1 x 1
    // next time instead of rebuilding.
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    if (wantedSamples <= 0) wantedSamples = OffscreenSamples();
    // Compared with the count asked for, not the count obtained: after 4 fell back to 1, asking
    // for 4 again keeps the framebuffer instead of retrying on each call.
    if (fbo && width == w && height == h && _wanted == wantedSamples) return;
    Release();
    if (wantedSamples > 1 && Make(w, h, wantedSamples)) {
        _wanted = wantedSamples;
        return;
    }
    if (!Make(w, h, 1)) {
        // A failed single-sample Make leaves its framebuffer bound, so the status has to be read
        // before Release deletes it.
        GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        Release();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        throw GlError("an offscreen framebuffer of " + std::to_string(w) + " x " + std::to_string(h) +
                      " is incomplete (status " + std::to_string(status) + ")");
    }
    _wanted = wantedSamples;
}

// Expects all names to be zero, since it overwrites them without deleting. Success leaves `fbo`
// bound with undefined contents. A multisampled failure releases everything, ready for another
// try; a single-sampled one leaves cleanup to Ensure.
bool Framebuffer::Make(int w, int h, int wantedSamples) {
    width = w;
    height = h;
    samples = wantedSamples;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 is allocated; without this limit a mipmapping filter would treat the texture as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &resolved);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    if (samples > 1) {
        // The check at the end covers only the multisampled `fbo`, so the framebuffer that
        // receives the resolve is checked here.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            return false;
        }
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, w, h);
        glGenRenderbuffers(1, &multiColor);
        glBindRenderbuffer(GL_RENDERBUFFER, multiColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multiColor);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        fbo = resolved;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (!complete && samples > 1) {
        // Refused multisampled: made again with one sample.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        // Refused storage calls may leave error flags, which would otherwise be blamed on a later
        // GL call.
        while (glGetError() != GL_NO_ERROR) {
        }
    }
    return complete;
}

void Framebuffer::Release() {
    // Single-sampled, both names are the same framebuffer, which is deleted once through
    // `resolved`.
    if (fbo && fbo != resolved) glDeleteFramebuffers(1, &fbo);
    if (resolved) glDeleteFramebuffers(1, &resolved);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    if (multiColor) glDeleteRenderbuffers(1, &multiColor);
    fbo = resolved = color = depth = multiColor = 0;
    width = height = 0;
    samples = 1;
    _wanted = -1;
}

void Framebuffer::Resolve() const {
    // Returning here leaves the current binding alone; only an actual resolve ends with
    // framebuffer 0 bound.
    if (!fbo || fbo == resolved) return;
    // The blit is clipped by the scissor, which interface masks may have left on.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    // Both rectangles are the same size, as a multisampled blit requires. Depth is not copied.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (scissor) glEnable(GL_SCISSOR_TEST);
}

void Framebuffer::ReadRgba(int x, int y, int w, int h, void* pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    // Rows are packed without padding, so `pixels` needs w * h * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

RenderTargets::~RenderTargets() {
    for (auto& [id, entry] : _entries)
        entry.framebuffer.Release();
}

// The reference stays valid until Sweep erases the entry, as map nodes do not move, but a later
// Get with another size or sample setting rebuilds the framebuffer and loses its picture. The
// first non-null owner is kept.
Framebuffer& RenderTargets::Get(engine::RenderTexture& target,
                                const std::shared_ptr<engine::RenderTexture>& owner) {
    Entry& entry = _entries[target.id()];
    if (owner && !entry.tracked) {
        entry.owner = owner;
        entry.tracked = true;
    }
    entry.framebuffer.Ensure(target.width(), target.height(), _samples);
    return entry.framebuffer;
}

// Neither creates nor resizes anything, so the result may still have the size of an earlier Get.
const Framebuffer* RenderTargets::Find(const engine::RenderTexture& target) const {
    auto it = _entries.find(target.id());
    return it == _entries.end() || !it->second.framebuffer.fbo ? nullptr : &it->second.framebuffer;
}

void RenderTargets::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Entries never given an owner stay until the destructor, as nothing tells when their
        // render texture is gone.
        if (it->second.tracked && it->second.owner.expired()) {
            it->second.framebuffer.Release();
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace render::gl
