#pragma once
// The simulated room of the desktop AR session and the virtual back camera.
#include "platform/services/ArSession.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace services {

// A plane of the room, as the session will detect it.
struct ArWorldPlane {
    DetectedPlaneType type = DetectedPlaneType::HorizontalUpwardFacing;
    Pose pose;                            // up is the surface normal
    std::vector<engine::Vector2> outline; // in the pose's x-z plane
    double detectAfter = 0;               // seconds of tracking
};

struct ArWorldPoint {
    engine::Vector3 position{0, 0, 0};
    std::optional<engine::Vector3> normal;
    double detectAfter = 0;
};

// The simulated room that the virtual back camera films and the simulated AR session tracks.
// Metres, our axes (x right, y up, z forward). The device is held at `deviceOrigin`, looking
// along +z, and sways a little (a hand is never still), so the picture moves while the room and
// its anchors stay where they are.
//
// The room: a tiled floor (y = 0) and a back wall (z = 6) between side walls (x = +-3) under a
// ceiling (y = 2.8); a wooden crate in the back-left corner; a framed picture on the wall. The
// session detects the floor (plane type 0) within an outline that leaves the crate's corner out,
// the wall (type 2) within an outline below the picture rail, and feature points around them:
// on the floor and the wall outside those outlines and on the crate (with normals), and on the
// crate's edges (without).
class ArWorld {
public:
    static ArWorld Room();
    // The room shared by the default session and the default camera feed.
    static std::shared_ptr<const ArWorld> Default();

    std::vector<ArWorldPlane> planes;
    std::vector<ArWorldPoint> points;

    engine::Vector3 deviceOrigin{0, 1.2f, 0};
    engine::Quaternion deviceRotation;
    float swayAmplitude = 0.025f; // metres
    // The back camera's picture: vertical field of view (degrees), size, frames per second.
    float pictureFieldOfView = 70;
    int pictureWidth = 270;
    int pictureHeight = 480;
    float pictureFrameRate = 30;

    // The device pose at `time` (seconds).
    Pose DevicePose(double time) const;
    // No sway and nothing to wait for: everything is detected at once (tests).
    void MakeStill();

    // Draws the room as seen from `pose` with a vertical field of view, into `rgba` (RGBA8,
    // bottom row first, width * height * 4 bytes). `time` varies the sensor noise.
    void Render(const Pose& pose, float fieldOfView, int width, int height, double time,
                std::span<uint8_t> rgba) const;
};

} // namespace services
