/*
 * Makes and keeps the colour and depth storage behind render textures. Get() finds or adds the
 * entry for a texture's id and has Ensure() bring the framebuffer to its current size, while
 * Find() looks without making one. Sweep() frees those whose owner is gone and the destructor
 * frees the rest. A Framebuffer has no destructor, so its holder calls Release() while the context
 * is current.
 */
#include "platform/render/gl/RenderTargets.h"

#include "platform/assets/RenderTexture.h"
#include "platform/render/gl/GlError.h"

#include <epoxy/gl.h>
#include <string>

namespace render::gl {

void Framebuffer::Ensure(int w, int h) {
    w = w > 0 ? w : 1;
    h = h > 0 ? h : 1;
    // Leaves without binding anything, whereas a rebuild leaves the new framebuffer bound, so a
    // caller cannot count on the binding.
    if (fbo && width == w && height == h) return;
    Release();
    width = w;
    height = h;
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is one level only; with the default maximum the texture would be incomplete under a
    // mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Release();
        throw GlError("an offscreen framebuffer of " + std::to_string(w) + " x " + std::to_string(h) +
                      " is incomplete (status " + std::to_string(status) + ")");
    }
}

void Framebuffer::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
    width = height = 0;
}

void Framebuffer::ReadRgba(int x, int y, int w, int h, void* pixels) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    // Rows come without padding, so pixels needs w * h * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

RenderTargets::~RenderTargets() {
    for (auto& [id, entry] : _entries)
        entry.framebuffer.Release();
}

Framebuffer& RenderTargets::Get(engine::RenderTexture& target,
                                const std::shared_ptr<engine::RenderTexture>& owner) {
    Entry& entry = _entries[target.id()];
    // Without an owner the entry stays until the destructor; a later call with one starts the
    // tracking.
    if (owner && !entry.tracked) {
        entry.owner = owner;
        entry.tracked = true;
    }
    entry.framebuffer.Ensure(target.width(), target.height());
    return entry.framebuffer;
}

const Framebuffer* RenderTargets::Find(const engine::RenderTexture& target) const {
    auto it = _entries.find(target.id());
    // An entry whose Ensure() threw has no fbo and counts as not made.
    return it == _entries.end() || !it->second.framebuffer.fbo ? nullptr : &it->second.framebuffer;
}

void RenderTargets::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // An empty weak pointer also reads as expired, so the flag spares entries that never had
        // an owner.
        if (it->second.tracked && it->second.owner.expired()) {
            it->second.framebuffer.Release();
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace render::gl
