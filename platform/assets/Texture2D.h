#pragma once
// A picture in memory (RGBA or RGB), decoded lazily, with a revision for uploads.
#include "platform/assets/ImageError.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

enum class TextureFormat { RGBA32, RGB24 };
enum class FilterMode { Point, Bilinear };

// Reads pixels of the active render target (or the screen) into a texture. The render layer
// installs one with Texture2D::SetPixelSource; assets never see a backend.
class PixelSource {
public:
    virtual ~PixelSource();
    virtual void ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY) = 0;
};

// A picture in memory, 8 bits per channel. Pixels are stored bottom row first: pixel (0, 0) is the
// lower-left corner and v = 0 of a texture coordinate is the bottom row. Pixel writes change memory
// only; Apply() bumps Revision() so that a renderer knows to upload again.
//
// A texture can be lazy (Texture2D::Lazy): its size is known up front, its pixels are decoded the
// first time anything reads or writes them (Data(), GetPixel, SetPixel, EncodeToPNG, ...).
//
// Reads outside the texture (GetPixel) clamp to the nearest edge pixel; single-pixel writes
// outside it (SetPixel) are ignored; block reads and writes must lie inside it (std::out_of_range).
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    // A texture of a known size whose picture bytes (PNG or JPEG) come from `loadBytes` on first use.
    // The picture must have that size; otherwise the first use fails with an ImageError.
    static std::shared_ptr<Texture2D> Lazy(int width, int height,
                                           std::function<std::vector<uint8_t>()> loadBytes,
                                           TextureFormat format = TextureFormat::RGBA32);

    // A texture of a known size whose raw rows (the Data() layout) `makePixels` computes on first
    // use: pictures drawn by code cost nothing until something draws or reads them.
    static std::shared_ptr<Texture2D> LazyPixels(int width, int height,
                                                 std::function<std::vector<uint8_t>()> makePixels,
                                                 TextureFormat format = TextureFormat::RGBA32);

    int width() const { return _width; }
    int height() const { return _height; }
    TextureFormat format() const { return _format; }
    bool mipChain() const { return _mipChain; }
    int mipmapCount() const;
    FilterMode filterMode() const { return _filterMode; }
    void SetFilterMode(FilterMode mode) { _filterMode = mode; }
    // Textures loaded from a resource folder carry their file name without extension.
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // False until a lazy texture has decoded its picture; always true for other textures.
    bool IsLoaded() const { return !_loader; }
    // Decodes the lazy textures among `textures` side by side on worker threads (each at most
    // once, the calling thread taking a share). One that fails stays lazy, so its next use
    // reports the failure as a single load would. The textures must not be used elsewhere meanwhile.
    static void LoadTogether(std::span<const Texture2D* const> textures);

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Row by row from the bottom row, left to right.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels(std::span<const Color> colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(std::span<const Color32> colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors);

    // Raw rows for renderers and pixel sources: RGBA8 (RGBA32) or RGB8 (RGB24), bottom row first,
    // width * BytesPerPixel() bytes per row with no padding. Writing through Data() needs Apply().
    const uint8_t* Data() const;
    uint8_t* Data();
    size_t DataSize() const { return size_t(_width) * _height * BytesPerPixel(); }
    int BytesPerPixel() const { return _format == TextureFormat::RGBA32 ? 4 : 3; }

    // Marks the pixels as changed; a renderer uploads again when the revision differs from the one
    // it uploaded.
    void Apply() {
        ++_revision;
        _wholeRevision = _revision;
        _changes.clear();
    }
    uint64_t Revision() const { return _revision; }

    // A block of pixels, lower-left corner and size.
    struct Region {
        int x = 0, y = 0, width = 0, height = 0;
    };
    // Like Apply(), but says that only `changed` (clipped to the texture) differs, so a renderer
    // holding an earlier revision may upload just the changed blocks (a brush stroke on a large
    // paint texture touches a few hundred of its pixels).
    void Apply(const Region& changed);
    // The blocks changed after `revision`, oldest first; none when the whole picture has to be
    // uploaded again (a full Apply() since, or more blocks than are remembered).
    std::optional<std::vector<Region>> ChangesSince(uint64_t revision) const;

    // Replaces the picture with a decoded PNG or JPEG; the texture takes the image's size and keeps
    // its format (RGB24 drops alpha) and mipmap flag. Throws ImageError for a truncated, corrupt or
    // unknown file and for images over MaxPixels(); the texture is then unchanged. Counts as Apply().
    void LoadImage(std::span<const uint8_t> bytes);
    // The same with a tighter limit: pictures over `maxPixels` are refused from their header.
    void LoadImage(std::span<const uint8_t> bytes, uint64_t maxPixels);
    // The same picture fitted into fitWidth x fitHeight when that shrinks it by more than a quarter
    // (ImageCodec::DecodeFitted): the whole picture is not held on the way.
    void LoadImageFitted(std::span<const uint8_t> bytes, uint64_t maxPixels, int fitWidth, int fitHeight);
    // An RGBA (RGBA32) or RGB (RGB24) PNG whose first row is the texture's top row.
    std::vector<uint8_t> EncodeToPNG() const;

    // Copies `source` of the active render target (the screen when none) to (destX, destY). Needs
    // Apply() to show, like any pixel write. Throws std::runtime_error when no source is installed.
    void ReadPixels(const Rect& source, int destX, int destY);
    static void SetPixelSource(PixelSource* source);
    static PixelSource* GetPixelSource();

    // Largest image, in pixels, that decoding accepts (64 megapixels unless set).
    static void SetMaxPixels(uint64_t pixels);
    static uint64_t MaxPixels();

private:
    struct LazyTag {};
    Texture2D(LazyTag, int width, int height, TextureFormat format,
              std::function<std::vector<uint8_t>()> loadBytes);
    void EnsureLoaded() const;
    void CheckBlock(const char* operation, int x, int y, int blockWidth, int blockHeight, size_t count) const;
    size_t Offset(int x, int y) const { return (size_t(y) * _width + x) * BytesPerPixel(); }
    Color32 ReadColor32(size_t offset) const;
    void WriteColor32(size_t offset, const Color32& c);

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _mipChain = false;
    FilterMode _filterMode = FilterMode::Bilinear;
    std::string _name;
    uint64_t _revision = 0;
    // The last revision that changed the whole picture, and the blocks applied after it.
    uint64_t _wholeRevision = 0;
    struct Change {
        uint64_t revision;
        Region region;
    };
    std::vector<Change> _changes;
    // Decoding on first use happens behind const readers, so these two change under them.
    mutable std::vector<uint8_t> _data;
    mutable std::function<std::vector<uint8_t>()> _loader;
    bool _loaderGivesPixels = false;
};

} // namespace engine
