#include "platform/render/gl/TextureCache.h"

#include "platform/assets/Texture2D.h"

#include <epoxy/gl.h>

namespace render::gl {

TextureCache::TextureCache() {
    glGenTextures(1, &_white);
    glBindTexture(GL_TEXTURE_2D, _white);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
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
    entry.opaque = !rgba;
    if (rgba) {
        const uint8_t* end = pixels + texture.DataSize();
        const uint8_t* p = pixels + 3;
        while (p < end && *p == 255) p += 4;
        entry.opaque = p >= end;
    }
    ++_uploads;
}

void TextureCache::UploadRegions(Entry& entry, const engine::Texture2D& texture,
                                 const std::vector<engine::Texture2D::Region>& regions) {
    const uint8_t* pixels = texture.Data();
    bool rgba = texture.format() == engine::TextureFormat::RGBA32;
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    for (const auto& r : regions) {
        const uint8_t* first = pixels + (size_t(r.y) * texture.width() + r.x) * texture.BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, rgba ? GL_RGBA : GL_RGB,
                        GL_UNSIGNED_BYTE, first);
        // Painting can only make an opaque texture see-through here; a see-through one stays
        // drawn with blending, which looks the same either way.
        for (int row = 0; entry.opaque && rgba && row < r.height; ++row) {
            const uint8_t* p = first + size_t(row) * texture.width() * 4 + 3;
            for (int col = 0; col < r.width; ++col, p += 4)
                if (*p != 255) {
                    entry.opaque = false;
                    break;
                }
        }
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.revision = texture.Revision();
    ++_uploads;
}

unsigned TextureCache::Get(const std::shared_ptr<engine::Texture2D>& texture, bool* opaque) {
    if (opaque) *opaque = true;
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
        if (changes && !texture->mipChain())
            UploadRegions(entry, *texture, *changes);
        else
            Upload(entry, *texture, false);
    }
    if (opaque) *opaque = entry.opaque;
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
