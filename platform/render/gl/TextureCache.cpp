/*
 * Keeps one GL texture per CPU texture, keyed by its address, and brings it up to date when asked
 * for it. Get does nothing when size and revision match, and otherwise sends the changed regions
 * or the whole image; both upload paths record the revision they sent, which the next Get
 * compares. Entries hold weak references, so the cache keeps no texture alive, and Sweep frees the
 * GL side of expired ones. Construction, uploads and destruction need a current GL context.
 */
#include "platform/render/gl/TextureCache.h"

#include "platform/assets/Texture2D.h"

#include <epoxy/gl.h>

namespace render::gl {

TextureCache::TextureCache() {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minification filter reads mipmaps, so a texture with one level is incomplete
    // unless the maximum level is 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &_white);
}

void TextureCache::Upload(Entry& entry, const engine::Texture2D& texture, bool fresh) {
    // Data() decodes a lazy texture: this is the moment it is first drawn.
    const uint8_t* pixels = texture.Data();
    bool rgba = texture.format() == engine::TextureFormat::RGBA32;
    glBindTexture(GL_TEXTURE_2D, entry.id);
    // RGB rows have no padding: at width 5 a row is 15 bytes, and the default alignment of 4 would
    // make GL step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are stored bottom row first, which is how GL numbers them too.
    if (fresh || entry.width != texture.width() || entry.height != texture.height())
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_RGB8, texture.width(), texture.height(), 0,
                     rgba ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE, pixels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), rgba ? GL_RGBA : GL_RGB,
                        GL_UNSIGNED_BYTE, pixels);
    if (texture.mipChain()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1000);
        glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        // One level only: complete under any minification filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }
    entry.width = texture.width();
    entry.height = texture.height();
    entry.revision = texture.Revision();
    ++_uploads;
}

void TextureCache::UploadRegions(Entry& entry, const engine::Texture2D& texture,
                                 const std::vector<engine::Texture2D::Region>& regions) {
    const uint8_t* pixels = texture.Data();
    bool rgba = texture.format() == engine::TextureFormat::RGBA32;
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Regions are read out of the full image, so GL must step a whole texture row between their
    // rows. The setting outlives this call and has to return to 0, or later uploads would be read
    // with this width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    for (const auto& r : regions) {
        // With width 256 and 4 bytes per pixel, a region at x 8, y 2 starts at byte (2 * 256 + 8)
        // * 4 = 2080.
        const uint8_t* first = pixels + (size_t(r.y) * texture.width() + r.x) * texture.BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, rgba ? GL_RGBA : GL_RGB,
                        GL_UNSIGNED_BYTE, first);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.revision = texture.Revision();
    ++_uploads;
}

unsigned TextureCache::Get(const std::shared_ptr<engine::Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return _white;
    auto [it, added] = _entries.try_emplace(texture.get());
    Entry& entry = it->second;
    // Another texture at the address of a freed one starts afresh.
    if (!added && entry.texture.lock() != texture) {
        glDeleteTextures(1, &entry.id);
        entry = Entry{};
        added = true;
    }
    if (added) {
        entry.texture = texture;
        glGenTextures(1, &entry.id);
        Upload(entry, *texture, true);
    } else if (entry.width != texture->width() || entry.height != texture->height()) {
        Upload(entry, *texture, false);
    } else if (entry.revision != texture->Revision()) {
        auto changes = texture->ChangesSince(entry.revision);
        // Regions patch the base level only, so a texture with mipmaps takes the full upload,
        // which regenerates them.
        if (changes && !texture->mipChain())
            UploadRegions(entry, *texture, *changes);
        else
            Upload(entry, *texture, false);
    }
    return entry.id;
}

void TextureCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace render::gl
