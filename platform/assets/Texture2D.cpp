/*
 * Holds a picture's pixels in one tightly packed byte array and tracks which parts changed since a
 * renderer last looked. A lazy texture starts with a loader and an empty array; pixel access goes
 * through EnsureLoaded, which fills the array and drops the loader, so a set loader is what marks
 * a texture as not decoded yet. Pixel writes leave the revision alone until Apply is called, while
 * loading an image calls it itself. ChangesSince then answers from the revisions and blocks that
 * Apply recorded. The pixel limit and the pixel source are shared by all textures.
 */
#include "platform/assets/Texture2D.h"

#include "platform/assets/ImageCodec.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {
// Read when a picture is decoded, not when a lazy texture is created, so a later SetMaxPixels also
// affects textures still waiting to load.
uint64_t gMaxPixels = 64ull * 1024 * 1024;
// Not owned: whoever installs a source has to keep it alive until it is replaced or set to
// nullptr.
PixelSource* gPixelSource = nullptr;

int Channels(TextureFormat format) {
    return format == TextureFormat::RGBA32 ? 4 : 3;
}

std::string SizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}
} // namespace

PixelSource::~PixelSource() = default;

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : _width(width), _height(height), _format(format), _mipChain(mipChain) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture2D: a texture needs a positive size, not " +
                                    SizeText(width, height));
    _data.assign(DataSize(), 0);
}

// No pixel memory is allocated here; the array stays empty until EnsureLoaded runs the loader.
Texture2D::Texture2D(LazyTag, int width, int height, TextureFormat format,
                     std::function<std::vector<uint8_t>()> loadBytes)
    : _width(width), _height(height), _format(format), _loader(std::move(loadBytes)) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture2D::Lazy: a texture needs a positive size, not " +
                                    SizeText(width, height));
    if (!_loader) throw std::invalid_argument("Texture2D::Lazy: no loader given");
}

std::shared_ptr<Texture2D> Texture2D::Lazy(int width, int height,
                                           std::function<std::vector<uint8_t>()> loadBytes,
                                           TextureFormat format) {
    return std::shared_ptr<Texture2D>(new Texture2D(LazyTag{}, width, height, format, std::move(loadBytes)));
}

std::shared_ptr<Texture2D> Texture2D::LazyPixels(int width, int height,
                                                 std::function<std::vector<uint8_t>()> makePixels,
                                                 TextureFormat format) {
    auto texture =
        std::shared_ptr<Texture2D>(new Texture2D(LazyTag{}, width, height, format, std::move(makePixels)));
    // Makes EnsureLoaded take the loader's result as finished rows instead of passing it to the
    // image decoder.
    texture->_loaderGivesPixels = true;
    return texture;
}

// Counts the halvings of the longer side down to 1, with the full size included: 64 x 32 gives
// bit_width(64) = 7 levels (64, 32, 16, 8, 4, 2, 1).
int Texture2D::mipmapCount() const {
    if (!_mipChain) return 1;
    return std::bit_width(static_cast<unsigned>(std::max(_width, _height)));
}

// Const because readers call it; it changes only the mutable pixel array and loader. It takes no
// lock, so two threads must not make the first use of the same texture together.
void Texture2D::EnsureLoaded() const {
    if (!_loader) return;
    // A failed load leaves the texture lazy, so a later use tries again and reports again.
    std::vector<uint8_t> bytes = _loader();
    if (_loaderGivesPixels) {
        // Offsets are computed from the declared size alone, so a shorter array would let pixel
        // access run past its end. A 64 x 32 RGBA32 texture needs exactly 64 * 32 * 4 = 8192
        // bytes.
        if (bytes.size() != DataSize())
            throw ImageError("Texture2D \"" + _name + "\": the pixels drawn are " +
                             std::to_string(bytes.size()) + " bytes, expected " + std::to_string(DataSize()));
        _data = std::move(bytes);
        // Cleared only after the pixels are in place, because IsLoaded tests nothing but the
        // loader. It also releases whatever the loader captured.
        _loader = nullptr;
        return;
    }
    DecodedImage image;
    try {
        image = ImageCodec::Decode(bytes, Channels(_format), gMaxPixels);
    } catch (const ImageError& e) {
        // Rethrown with the texture's name, since the decoder sees only bytes and cannot tell
        // which picture failed.
        throw ImageError("Texture2D \"" + _name + "\": " + e.what());
    }
    if (image.width != _width || image.height != _height)
        throw ImageError("Texture2D \"" + _name + "\": the picture is " +
                         SizeText(image.width, image.height) + ", expected " + SizeText(_width, _height));
    _data = std::move(image.pixels);
    _loader = nullptr;
}

void Texture2D::LoadTogether(std::span<const Texture2D* const> textures) {
    std::vector<const Texture2D*> lazy;
    // Null, loaded and repeated entries are dropped. Removing repeats matters for safety: each
    // texture left in the list is handled by a single thread, which EnsureLoaded relies on.
    for (const Texture2D* t : textures)
        if (t && !t->IsLoaded() && std::find(lazy.begin(), lazy.end(), t) == lazy.end()) lazy.push_back(t);
    if (lazy.size() < 2) return; // one is decoded where it is used; a thread would only add its start
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The shared counter hands each index to one thread, so a thread that finishes a small
        // picture simply takes the next one.
        for (size_t i; (i = next.fetch_add(1)) < lazy.size();) {
            try {
                lazy[i]->EnsureLoaded();
            } catch (...) {
                // Left lazy: the next use reports it.
            }
        }
    };
    // One less than the useful number of threads, as the caller works too: 3 pictures on 8 cores
    // start 2 workers. hardware_concurrency may return 0 when unknown, hence the floor of 1, which
    // leaves all the work to the caller.
    const size_t threads =
        std::min<size_t>(lazy.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
    std::vector<std::thread> workers;
    for (size_t i = 0; i < threads; ++i)
        workers.emplace_back(work);
    work();
    // The workers use this function's locals by reference, so they must all finish before it
    // returns.
    for (std::thread& worker : workers)
        worker.join();
}

const uint8_t* Texture2D::Data() const {
    EnsureLoaded();
    return _data.data();
}

uint8_t* Texture2D::Data() {
    EnsureLoaded();
    return _data.data();
}

// Expects loaded pixels and an offset inside the array; callers ensure both. RGB24 has no alpha
// byte, so its pixels read as opaque.
Color32 Texture2D::ReadColor32(size_t offset) const {
    const uint8_t* p = _data.data() + offset;
    return _format == TextureFormat::RGBA32 ? Color32{p[0], p[1], p[2], p[3]}
                                            : Color32{p[0], p[1], p[2], 255};
}

void Texture2D::WriteColor32(size_t offset, const Color32& c) {
    uint8_t* p = _data.data() + offset;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    if (_format == TextureFormat::RGBA32) p[3] = c.a;
}

void Texture2D::CheckBlock(const char* operation, int x, int y, int blockWidth, int blockHeight,
                           size_t count) const {
    // Subtracting the block size avoids overflow in x + blockWidth for a large x. In a 64 wide
    // texture a block of 16 may start at x = 48 at most. An empty block passes when its corner is
    // within or on the edge.
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x > _width - blockWidth ||
        y > _height - blockHeight)
        throw std::out_of_range(std::string("Texture2D.") + operation + ": block at (" + std::to_string(x) +
                                ", " + std::to_string(y) + ") of " + SizeText(blockWidth, blockHeight) +
                                " is outside the " + SizeText(_width, _height) + " texture");
    if (count != size_t(blockWidth) * blockHeight)
        throw std::invalid_argument(std::string("Texture2D.") + operation + ": " + std::to_string(count) +
                                    " colours for a block of " + SizeText(blockWidth, blockHeight));
}

Color Texture2D::GetPixel(int x, int y) const {
    EnsureLoaded();
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return ToColor(ReadColor32(Offset(x, y)));
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    // Decoding comes before the bounds test, so even an ignored write loads a lazy texture.
    EnsureLoaded();
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    WriteColor32(Offset(x, y), ToColor32(color));
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, _width, _height);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    // The count passed is the block's own area, so only the bounds check can fail here.
    CheckBlock("GetPixels", x, y, blockWidth, blockHeight, size_t(blockWidth) * blockHeight);
    EnsureLoaded();
    std::vector<Color> colors;
    colors.reserve(size_t(blockWidth) * blockHeight);
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            colors.push_back(ToColor(ReadColor32(Offset(col, row))));
    return colors;
}

void Texture2D::SetPixels(std::span<const Color> colors) {
    SetPixels(0, 0, _width, _height, colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors) {
    CheckBlock("SetPixels", x, y, blockWidth, blockHeight, colors.size());
    EnsureLoaded();
    size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            WriteColor32(Offset(col, row), ToColor32(colors[i++]));
}

std::vector<Color32> Texture2D::GetPixels32() const {
    EnsureLoaded();
    std::vector<Color32> colors(size_t(_width) * _height);
    const int bpp = BytesPerPixel();
    // Rows have no padding, so pixel i starts at i * bpp across row ends and no x and y are
    // needed.
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = ReadColor32(i * bpp);
    return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> colors) {
    SetPixels32(0, 0, _width, _height, colors);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors) {
    CheckBlock("SetPixels32", x, y, blockWidth, blockHeight, colors.size());
    EnsureLoaded();
    size_t i = 0;
    for (int row = y; row < y + blockHeight; ++row)
        for (int col = x; col < x + blockWidth; ++col)
            WriteColor32(Offset(col, row), colors[i++]);
}

void Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    LoadImage(bytes, gMaxPixels);
}

void Texture2D::LoadImage(std::span<const uint8_t> bytes, uint64_t maxPixels) {
    // The caller's limit can only tighten the shared one. Decoding finishes before any member
    // changes, so a throw leaves the texture as it was.
    DecodedImage image = ImageCodec::Decode(bytes, Channels(_format), std::min(maxPixels, gMaxPixels));
    _width = image.width;
    _height = image.height;
    _data = std::move(image.pixels);
    // A lazy texture that gets a picture this way must forget its loader, or the next use would
    // overwrite the new pixels.
    _loader = nullptr;
    // A full Apply also discards remembered blocks, whose coordinates belong to the previous size.
    Apply();
}

void Texture2D::LoadImageFitted(std::span<const uint8_t> bytes, uint64_t maxPixels, int fitWidth,
                                int fitHeight) {
    DecodedImage image = ImageCodec::DecodeFitted(bytes, Channels(_format), std::min(maxPixels, gMaxPixels),
                                                  fitWidth, fitHeight);
    _width = image.width;
    _height = image.height;
    _data = std::move(image.pixels);
    _loader = nullptr;
    Apply();
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    EnsureLoaded();
    return ImageCodec::EncodePng(_data.data(), _width, _height, Channels(_format));
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (!gPixelSource)
        throw std::runtime_error(
            "Texture2D.ReadPixels: no render target can be read (no pixel source installed)");
    // The copy may cover just part of the texture, so the rest has to hold its real pixels first.
    EnsureLoaded();
    gPixelSource->ReadPixels(source, *this, destX, destY);
}

void Texture2D::SetPixelSource(PixelSource* source) {
    gPixelSource = source;
}
PixelSource* Texture2D::GetPixelSource() {
    return gPixelSource;
}

void Texture2D::SetMaxPixels(uint64_t pixels) {
    gMaxPixels = pixels;
}
uint64_t Texture2D::MaxPixels() {
    return gMaxPixels;
}

void Texture2D::Apply(const Region& changed) {
    // Enough for a fast stroke between two frames; beyond it one whole upload is cheaper anyway.
    constexpr size_t kRemembered = 512;
    // Clips the block to the texture: x = -2 with width 5 becomes x = 0 with width 3.
    int x0 = std::max(changed.x, 0), y0 = std::max(changed.y, 0);
    int x1 = std::min(changed.x + changed.width, _width), y1 = std::min(changed.y + changed.height, _height);
    ++_revision;
    if (x1 <= x0 || y1 <= y0) return; // nothing inside: the revision still moves, as Apply() does
    if (_changes.size() >= kRemembered) {
        // With the list full, every earlier revision now counts as needing a whole upload, and
        // collecting starts again from empty.
        _wholeRevision = _revision;
        _changes.clear();
        return;
    }
    _changes.push_back({_revision, {x0, y0, x1 - x0, y1 - y0}});
}

std::optional<std::vector<Texture2D::Region>> Texture2D::ChangesSince(uint64_t revision) const {
    // After a full Apply at revision 5 and blocks at 6 and 7, asking for 5 returns both blocks, 6
    // returns the last, 7 returns an empty list (nothing to upload), and 4 or 8 returns nullopt.
    if (revision < _wholeRevision || revision > _revision) return std::nullopt;
    std::vector<Region> regions;
    for (const Change& c : _changes)
        if (c.revision > revision) regions.push_back(c.region);
    return regions;
}

} // namespace engine
