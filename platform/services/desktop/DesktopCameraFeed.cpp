/*
 * Offers cameras by name: two virtual ones and, if the options allow, the machine's real V4L2
 * devices. Devices() builds the names and Open() turns one back into a source, so both must spell
 * them alike. Each virtual camera asks its own FrameClock whether a new picture is due and then
 * draws it in full: the back one through the shared ArWorld, the front one with a painted scene of
 * its own.
 */
#include "platform/services/desktop/DesktopCameraFeed.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/desktop/ArWorld.h"
#include "platform/services/desktop/V4l2Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace services {

using engine::Vector3;

namespace {

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

float Hash01(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    // Uses 24 bits, which a float holds exactly, so the result is in 0..1 without 1. The same
    // input gives the same value, which keeps the blobs' looks steady from frame to frame.
    return static_cast<float>(x & 0xFFFFFF) / float(0x1000000);
}

// A new picture whenever the camera's frame clock ticks.
class FrameClock {
public:
    // The lower limit keeps a zero or negative rate from stopping the clock.
    explicit FrameClock(float fps) : _fps(std::max(1.0f, fps)) {}
    bool Tick(double time) {
        // At 30 pictures a second, times 0.050 and 0.060 both fall in frame 1, so the second gives
        // false; 0.070 is frame 2. Any change of number counts, so a time that jumps back gives a
        // picture too, and skipped frames are not made up.
        long long frame = static_cast<long long>(std::floor(time * _fps));
        if (frame == _last) return false;
        _last = frame;
        return true;
    }

private:
    float _fps;
    long long _last = -1;
};

// The back camera: the room of the world, filmed from the device pose.
class VirtualBackCamera : public CameraSource {
public:
    explicit VirtualBackCamera(std::shared_ptr<const ArWorld> world)
        : _world(std::move(world)), _clock(_world->pictureFrameRate) {}
    int Width() const override { return _world->pictureWidth; }
    int Height() const override { return _world->pictureHeight; }
    void Start() override {}
    void Stop() override {}
    bool Capture(double time, std::span<uint8_t> rgba) override {
        // On false the buffer is left as it was.
        if (!_clock.Tick(time)) return false;
        // The pose and the noise come from the same `time`, so the picture matches what DevicePose
        // gives for that moment.
        _world->Render(_world->DevicePose(time), _world->pictureFieldOfView, Width(), Height(), time, rgba);
        return true;
    }

private:
    std::shared_ptr<const ArWorld> _world;
    FrameClock _clock;
};

// The front camera: a warm room behind the user, out of focus: a lamp-lit wall with drifting
// light blobs above the edge of a desk with a mug. Stored half a turn round, as a front sensor
// delivers it.
class VirtualFrontCamera : public CameraSource {
public:
    VirtualFrontCamera(int width, int height) : _width(width), _height(height), _clock(30) {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    void Start() override {}
    void Stop() override {}
    bool Capture(double time, std::span<uint8_t> rgba) override {
        if (!_clock.Tick(time)) return false;
        Draw(time, rgba);
        return true;
    }

private:
    // rgba must hold at least width * height * 4 bytes. Later shapes cover earlier ones: wall,
    // blobs, desk, mug, handle, then vignette and noise over all.
    void Draw(double time, std::span<uint8_t> rgba) const {
        const float t = static_cast<float>(time);
        const float aspect = float(_width) / float(_height);
        struct Blob {
            float x, y, r;
            Vector3 colour;
        } blobs[6];
        for (int i = 0; i < 6; ++i) {
            float fi = static_cast<float>(i);
            // The centres sit 0.16 apart and drift by 0.05 at most; the hashes fix height, size
            // and colour per blob, and only the sines depend on time.
            blobs[i] = {0.15f + 0.16f * fi + 0.05f * std::sin(t * 0.35f + fi * 1.7f),
                        0.55f + 0.3f * Hash01(i * 31 + 7) + 0.04f * std::cos(t * 0.27f + fi),
                        0.07f + 0.08f * Hash01(i * 17 + 3),
                        {1.0f, 0.75f + 0.2f * Hash01(i * 5 + 1), 0.45f + 0.3f * Hash01(i * 11 + 2)}};
        }
        const uint32_t frame = static_cast<uint32_t>(time * 30);
        for (int y = 0; y < _height; ++y) {
            float v = (static_cast<float>(y) + 0.5f) /
                      static_cast<float>(_height); // 0 at the bottom of the upright picture
            for (int x = 0; x < _width; ++x) {
                float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(_width);
                Vector3 c = glm::mix(Vector3(0.50f, 0.30f, 0.27f), Vector3(0.97f, 0.78f, 0.55f), v);
                for (const Blob& b : blobs) {
                    // Scaling by the aspect measures both directions in picture heights, so blobs
                    // stay round in any format.
                    float dx = (u - b.x) * aspect, dy = v - b.y;
                    float d = std::sqrt(dx * dx + dy * dy) / b.r;
                    // d is in radii: a blob adds its full 22% up to 0.75 and nothing from 1.15 on,
                    // which gives the soft rim.
                    float a = std::clamp((1.15f - d) * 2.5f, 0.0f, 1.0f) * 0.22f;
                    c += b.colour * a;
                }
                // The desk edge and a mug on it.
                float desk = 0.22f + 0.01f * std::sin(u * 3.0f);
                if (v < desk) {
                    c = glm::mix(Vector3(0.30f, 0.19f, 0.12f), Vector3(0.45f, 0.29f, 0.18f), v / desk);
                    // A thin bright strip along the front of the desk's top edge.
                    if (v > desk - 0.012f) c *= 1.25f;
                }
                float mx = (u - 0.70f) * aspect, my = v - desk;
                if (my > 0 && my < 0.13f && std::abs(mx) < 0.05f)
                    c = Vector3(0.93f, 0.91f, 0.86f) * (0.85f + 0.15f * v);
                // The handle is a ring centred 0.065 to the right of the mug's middle, beyond its
                // side at 0.05; hx > 0 keeps just the outer half.
                float hx = (u - 0.70f) * aspect - 0.065f, hy = v - desk - 0.07f;
                float ring = std::sqrt(hx * hx + hy * hy);
                if (ring > 0.02f && ring < 0.032f && hx > 0) c = {0.88f, 0.86f, 0.81f};
                // In the corners r2 nears 0.4 + 0.3 = 0.7, which darkens them to about 65%.
                float r2 = (u - 0.5f) * (u - 0.5f) * 1.6f + (v - 0.5f) * (v - 0.5f) * 1.2f;
                c *= 1 - 0.5f * r2;
                float noise = (Hash01(uint32_t(x) * 1973U + uint32_t(y) * 9277U + frame * 26699U) - 0.5f) *
                              (4.0f / 255);
                // Half a turn: (x, y) of the upright picture lands at the opposite corner.
                uint8_t* px = rgba.data() + (size_t(_height - 1 - y) * _width + (_width - 1 - x)) * 4;
                px[0] = ToByte(c.x + noise);
                px[1] = ToByte(c.y + noise);
                px[2] = ToByte(c.z + noise);
                px[3] = 255;
            }
        }
    }

    int _width, _height;
    FrameClock _clock;
};

} // namespace

// ---- the feed ----------------------------------------------------------------------------------

DesktopCameraFeed::DesktopCameraFeed() : DesktopCameraFeed(Options{}) {}

DesktopCameraFeed::DesktopCameraFeed(Options options) : _options(std::move(options)) {
    // A null world would break the back camera, whose constructor reads the frame rate from it at
    // once.
    if (!_options.world) _options.world = ArWorld::Default();
}

std::vector<WebCamDevice> DesktopCameraFeed::Devices() {
    // The path in a real device's name tells apart two cards that report the same text.
    std::vector<WebCamDevice> out{{kBackCamera, false}, {kFrontCamera, true}};
    if (_options.realDevices)
        for (const V4l2DeviceInfo& d : ListV4l2Devices(_options.deviceFolder))
            out.push_back({d.card + " (" + d.path + ")", true});
    return out;
}

// The virtual names are tried first. Real devices are listed afresh, so one unplugged since
// Devices() was called ends in the exception, as does any real device's name while realDevices is
// off.
std::unique_ptr<CameraSource> DesktopCameraFeed::Open(const std::string& name) {
    if (name == kBackCamera) return std::make_unique<VirtualBackCamera>(_options.world);
    if (name == kFrontCamera)
        return std::make_unique<VirtualFrontCamera>(_options.frontWidth, _options.frontHeight);
    if (_options.realDevices)
        for (const V4l2DeviceInfo& d : ListV4l2Devices(_options.deviceFolder))
            if (name == d.card + " (" + d.path + ")") return OpenV4l2Camera(d.path, true);
    throw std::invalid_argument("there is no camera named \"" + name + "\"");
}

} // namespace services
