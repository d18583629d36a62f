/*
 * Streams camera pictures into textures. Create pairs a texture with a source, Play starts the
 * source and registers the feed with a pump that the engine runs, and the pump calls Update on
 * each playing feed. The pump holds feeds weakly, so dropping the last outside reference ends a
 * feed and its destructor stops the camera.
 */
#include "platform/services/CameraFeed.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/services/ServiceInstance.h"

#include <algorithm>
#include <stdexcept>

namespace services {

namespace {

ServiceInstance<CameraFeed>& Installed() {
    static ServiceInstance<CameraFeed> slot("CameraFeed");
    return slot;
}

// Feeds every playing feed texture once a frame, before the frame's updates.
class CameraFeedPump : public engine::EngineSystem {
public:
    // A feed stopped and played again before the next dispatch is still listed; the check keeps it
    // from being updated twice a frame.
    void Add(const std::shared_ptr<WebCamTexture>& feed) {
        for (auto& w : _feeds)
            if (w.lock() == feed) return;
        _feeds.push_back(feed);
    }
    void Dispatch() override {
        auto& engine = engine::Engine::Current();
        double time = engine.time().realtime;
        long long frame = engine.time().frameCount;
        // Strong references keep the feeds alive through the loop, and a separate list lets Play
        // add to _feeds meanwhile. Writing the list back drops feeds that are gone or stopped;
        // Play adds a stopped one again.
        std::vector<std::shared_ptr<WebCamTexture>> live;
        for (auto& w : _feeds)
            if (auto feed = w.lock(); feed && feed->isPlaying()) live.push_back(feed);
        _feeds.assign(live.begin(), live.end());
        for (auto& feed : live) {
            try {
                feed->Update(time, frame);
            } catch (const std::exception& e) {
                engine::Debug::Log("Camera " + feed->deviceName() + " failed: " + e.what());
                // One failing camera is stopped and the others still get their pictures.
                feed->Stop();
            }
        }
    }

private:
    std::vector<std::weak_ptr<WebCamTexture>> _feeds;
};

} // namespace

CameraFeed& CameraFeed::Instance() {
    return Installed().Get();
}

void CameraFeed::SetInstance(CameraFeed* feed) {
    Installed().Set(feed);
}

// ---- the feed texture ---------------------------------------------------------------------------

std::shared_ptr<WebCamTexture> WebCamTexture::Create(const std::string& deviceName) {
    return Create(deviceName, CameraFeed::Instance().Open(deviceName));
}

std::shared_ptr<WebCamTexture> WebCamTexture::Create(const std::string& deviceName,
                                                     std::unique_ptr<CameraSource> source) {
    // Checked here because the constructor reads the source's size at once.
    if (!source) throw std::invalid_argument("no picture source for the camera \"" + deviceName + "\"");
    // The constructor is private, so make_shared cannot reach it. Shared ownership is required,
    // since Play calls shared_from_this.
    return std::shared_ptr<WebCamTexture>(new WebCamTexture(deviceName, std::move(source)));
}

std::vector<WebCamDevice> WebCamTexture::devices() {
    return CameraFeed::Instance().Devices();
}

WebCamTexture::WebCamTexture(std::string deviceName, std::unique_ptr<CameraSource> source)
    : _deviceName(std::move(deviceName)), _source(std::move(source)) {
    // The size is read once, here, and kept at 1 x 1 or more. Capture later fills this same
    // buffer, so the source has to keep its size.
    _texture =
        std::make_shared<engine::Texture2D>(std::max(1, _source->Width()), std::max(1, _source->Height()));
    _texture->SetName(_deviceName);
}

WebCamTexture::~WebCamTexture() {
    if (_playing) _source->Stop();
}

void WebCamTexture::Play() {
    if (_playing) return;
    // Start comes first: if it throws, the feed is still marked as stopped and has not joined the
    // pump.
    _source->Start();
    _playing = true;
    auto& engine = engine::Engine::Current();
    auto* pump = engine.FindSystem<CameraFeedPump>();
    if (!pump) pump = engine.AddSystem(std::make_unique<CameraFeedPump>());
    pump->Add(shared_from_this());
}

void WebCamTexture::Stop() {
    if (!_playing) return;
    // Cleared before the source stops, so neither a second Stop nor the destructor stops it again.
    _playing = false;
    _source->Stop();
}

int WebCamTexture::width() const {
    return _texture->width();
}
int WebCamTexture::height() const {
    return _texture->height();
}

bool WebCamTexture::didUpdateThisFrame() const {
    return engine::Engine::HasCurrent() && _updatedFrame == engine::Engine::Current().time().frameCount;
}

std::vector<engine::Color32> WebCamTexture::GetPixels32() const {
    return _texture->GetPixels32();
}

void WebCamTexture::Update(double time, long long frame) {
    if (!_playing) return;
    // The source writes straight into the texture's pixels. Without a new picture, the upload is
    // skipped and the frame stamp stays, so didUpdateThisFrame turns false on the next frame.
    if (_source->Capture(time, {_texture->Data(), _texture->DataSize()})) {
        _texture->Apply();
        _updatedFrame = frame;
    }
}

} // namespace services
