#pragma once
// GPU copies of textures, uploaded on first draw and when their revision changes.
#include "platform/assets/Texture2D.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace render::gl {

// GPU copies of textures. A texture is uploaded the first time it is drawn and again only when
// its Revision() changed (only the changed blocks when the texture can say which), so a lazy
// atlas page is decoded and uploaded once, on its first draw.
// Entries of textures that no longer exist are dropped by Sweep().
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL texture showing `texture` now.
    unsigned Get(const std::shared_ptr<engine::Texture2D>& texture);
    // A 1 x 1 white texture: what a surface without a texture samples.
    unsigned White() const { return _white; }

    // Uploads of texture pixels since the cache was made.
    long long Uploads() const { return _uploads; }
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<engine::Texture2D> texture;
        unsigned id = 0;
        uint64_t revision = 0;
        int width = 0, height = 0;
    };
    void Upload(Entry& entry, const engine::Texture2D& texture, bool fresh);
    void UploadRegions(Entry& entry, const engine::Texture2D& texture,
                       const std::vector<engine::Texture2D::Region>& regions);

    std::unordered_map<const engine::Texture2D*, Entry> _entries;
    unsigned _white = 0;
    long long _uploads = 0;
};

} // namespace render::gl
