#pragma once
// The camera contract: the device's cameras, their frames, and a texture that shows one live.
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace services {

// A camera of the device, as the platform lists it.
struct WebCamDevice {
    std::string name;
    // Front cameras face the user. Their sensor is mounted the other way up from a back
    // camera's, so their pictures come rotated half a turn, as on a phone; the app's display
    // turns them back.
    bool isFrontFacing = false;
};

// The frames of one camera. Pictures are RGBA8, bottom row first, Width() x Height().
class CameraSource {
public:
    virtual ~CameraSource() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Throws std::runtime_error when the camera cannot start.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    // Writes the newest picture into `rgba` when one has come since the last call, and says so.
    // `time` is seconds of real time (generated pictures move with it).
    virtual bool Capture(double time, std::span<uint8_t> rgba) = 0;
};

// The device's cameras.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    virtual std::vector<WebCamDevice> Devices() = 0;
    // A source for the camera of that name; throws std::invalid_argument for an unknown name and
    // std::runtime_error for a camera that cannot be opened.
    virtual std::unique_ptr<CameraSource> Open(const std::string& name) = 0;

    // The process-wide feed, as the services installed it.
    static CameraFeed& Instance();
    static void SetInstance(CameraFeed* feed);
};

// A live camera picture in a texture that materials and raw images show. While it plays, the
// texture takes each new picture of the camera once a frame (before the frame's updates) and is
// applied; stopped, it keeps the last picture.
class WebCamTexture : public std::enable_shared_from_this<WebCamTexture> {
public:
    // A feed of the named camera of CameraFeed::Instance(); throws as CameraFeed::Open does.
    static std::shared_ptr<WebCamTexture> Create(const std::string& deviceName);
    static std::shared_ptr<WebCamTexture> Create(const std::string& deviceName,
                                                 std::unique_ptr<CameraSource> source);
    static std::vector<WebCamDevice> devices();

    ~WebCamTexture();
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    const std::string& deviceName() const { return _deviceName; }
    // Starts the camera (throws when it cannot) and joins the running engine's frame.
    void Play();
    void Stop();
    bool isPlaying() const { return _playing; }
    int width() const;
    int height() const;
    // Whether the texture took a new picture in the current frame.
    bool didUpdateThisFrame() const;
    std::vector<engine::Color32> GetPixels32() const;
    const std::shared_ptr<engine::Texture2D>& texture() const { return _texture; }

    // Takes the camera's newest picture, if any (the engine calls it once a frame while playing).
    void Update(double time, long long frame);

private:
    WebCamTexture(std::string deviceName, std::unique_ptr<CameraSource> source);

    std::string _deviceName;
    std::unique_ptr<CameraSource> _source;
    std::shared_ptr<engine::Texture2D> _texture;
    bool _playing = false;
    long long _updatedFrame = -1;
};

} // namespace services
