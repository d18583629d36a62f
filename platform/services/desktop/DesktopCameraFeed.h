#pragma once
// The desktop form of the camera feed: virtual cameras of the simulated room, and V4L2 devices.
#include "platform/services/CameraFeed.h"

namespace services {

class ArWorld;

// The desktop form. Two virtual cameras come first: the back camera films the room of an
// ArWorld from the device pose (the room the simulated AR session tracks), the front camera a
// warm, softly moving scene of its own. Then every V4L2 capture device (/dev/video*) that
// delivers YUYV pictures, named "<card> (/dev/videoN)"; they count as front cameras (a desktop
// webcam faces the user).
class DesktopCameraFeed : public CameraFeed {
public:
    static constexpr const char* kBackCamera = "Virtual Back Camera";
    static constexpr const char* kFrontCamera = "Virtual Front Camera";

    struct Options {
        std::shared_ptr<const ArWorld> world; // empty: ArWorld::Default()
        bool realDevices = true;
        std::string deviceFolder = "/dev";
        int frontWidth = 270;
        int frontHeight = 480;
    };

    DesktopCameraFeed();
    explicit DesktopCameraFeed(Options options);

    std::vector<WebCamDevice> Devices() override;
    std::unique_ptr<CameraSource> Open(const std::string& name) override;

private:
    Options _options;
};

} // namespace services
