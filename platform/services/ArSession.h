#pragma once
// The AR SDK: a session that tracks the world seen through the device camera, raycasts from the
// screen against what it has detected (planes and feature points) and keeps anchors.
//
// The desktop form (desktop/SimulatedArSession.h) has no real world to track: it sees the room
// of an ArWorld, the same room the virtual back camera shows.
#include "platform/engine/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace services {

class ArAnchor;

// A position and a rotation in world space.
struct Pose {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation;

    engine::Vector3 up() const { return rotation * engine::Vector3(0, 1, 0); }
    engine::Vector3 forward() const { return rotation * engine::Vector3(0, 0, 1); }
};

// Which trackables a raycast may hit; the bits combine.
namespace TrackableHitFlags {
constexpr int None = 0;
constexpr int PlaneWithinPolygon = 1;             // a detected plane, inside its detected outline
constexpr int PlaneWithinBounds = 2;              // a detected plane, inside the bounding box of its outline
constexpr int PlaneWithinInfinity = 4;            // the infinite surface of a detected plane
constexpr int FeaturePoint = 8;                   // any feature point near the ray
constexpr int FeaturePointWithSurfaceNormal = 16; // a feature point that carries a surface normal
constexpr int Default = PlaneWithinPolygon | FeaturePointWithSurfaceNormal;
} // namespace TrackableHitFlags

// The session's status. 1xx: running; 2xx: an error that ends the session.
namespace SessionStatus {
constexpr int None = 0;
constexpr int Initializing = 1;
constexpr int Tracking = 100;
constexpr int LostTracking = 101;
constexpr int NotTracking = 102;
constexpr int FatalError = 200;
constexpr int ErrorApkNotAvailable = 201;
constexpr int ErrorPermissionNotGranted = 202;
constexpr int ErrorSessionConfigurationNotSupported = 203;
constexpr int ErrorCameraNotAvailable = 204;
constexpr int ErrorIllegalState = 205;
constexpr bool IsError(int status) {
    return status >= 200 && status <= 299;
}
} // namespace SessionStatus

enum class DetectedPlaneType : int { HorizontalUpwardFacing = 0, HorizontalDownwardFacing = 1, Vertical = 2 };

// Something the session tracks. Trackables live as long as the session refers to them or a hit
// or an anchor holds them.
class Trackable {
public:
    virtual ~Trackable() = default;
};

// A flat surface: a centre pose whose up is the surface normal, and a convex outline in the
// pose's x-z plane.
class DetectedPlane : public Trackable {
public:
    DetectedPlane(int id, DetectedPlaneType type, Pose centerPose, std::vector<engine::Vector2> outline);

    int Id() const { return _id; }
    DetectedPlaneType PlaneType() const { return _type; }
    const Pose& CenterPose() const { return _centerPose; }
    // The outline, in the centre pose's x-z plane (x, z), counter-clockwise seen from above.
    const std::vector<engine::Vector2>& Outline() const { return _outline; }

    // A point of the plane (world space) expressed in the centre pose's x-z plane.
    engine::Vector2 ToPlane(const engine::Vector3& world) const;
    bool OutlineContains(engine::Vector2 planePoint) const;
    bool BoundsContain(engine::Vector2 planePoint) const;

private:
    int _id;
    DetectedPlaneType _type;
    Pose _centerPose;
    std::vector<engine::Vector2> _outline;
};

// A distinctive spot of the picture that the session locates in space; some carry the normal of
// the surface they lie on.
class FeaturePoint : public Trackable {
public:
    FeaturePoint(int id, engine::Vector3 position, std::optional<engine::Vector3> normal)
        : _id(id), _position(position), _normal(normal) {}

    int Id() const { return _id; }
    const engine::Vector3& Position() const { return _position; }
    const std::optional<engine::Vector3>& Normal() const { return _normal; }

private:
    int _id;
    engine::Vector3 _position;
    std::optional<engine::Vector3> _normal;
};

// What a raycast met. The pose's position is the hit point and its up is the surface normal
// (for a plane: the plane's own rotation; for a feature point: forward turned towards the
// camera along the surface). `trackable` may be empty.
struct TrackableHit {
    Pose pose;
    float distance = 0;
    // The filter bit that let the hit through (one of TrackableHitFlags).
    int flags = TrackableHitFlags::None;
    std::shared_ptr<Trackable> trackable;
};

class ArSession {
public:
    virtual ~ArSession() = default;

    virtual int Status() const = 0;

    // A new session starts tracking from nothing (the AR scene's session object calls it when it
    // is created); Update advances tracking and detection to `time` (real seconds); Pause stops.
    virtual void Resume(double time) = 0;
    virtual void Update(double time) = 0;
    virtual void Pause() = 0;

    // Where the device camera is now, and the vertical field of view (degrees) that shows the
    // camera picture, filled into a screen of `aspect` (width / height), undistorted.
    virtual Pose CameraPose() const = 0;
    virtual float DisplayFieldOfView(float aspect) const = 0;

    // Casts a ray from a screen point (pixels, origin lower left, of the current screen) through
    // the device camera. Of the feature points within a small cone around the ray, the one it
    // aims at best counts; the nearer of it and the nearest plane that `filter` allows wins.
    virtual bool Raycast(float x, float y, int filter, TrackableHit& hit) = 0;

    // What has been detected so far, in the order it was detected.
    virtual std::vector<std::shared_ptr<DetectedPlane>> Planes() const = 0;
    virtual std::vector<std::shared_ptr<FeaturePoint>> PointCloud() const = 0;
    // When a feature point was detected (session time), for displays that show fresh points.
    virtual double DetectedAt(const FeaturePoint& point) const = 0;
    // Seconds the session has tracked since it was resumed.
    virtual double TrackingTime() const = 0;

    // A new scene object "Anchor" at `pose`, attached to `trackable` (may be empty: a world
    // anchor). The session keeps its pose; children keep their place relative to it.
    virtual ArAnchor* CreateAnchor(const Pose& pose, std::shared_ptr<Trackable> trackable);
    // The pose the session keeps for an anchor now.
    virtual Pose AnchorPose(const ArAnchor& anchor) const;

    // The process-wide session, as the services installed it.
    static ArSession& Instance();
    // Whether one is installed (for teardown, which may run after the services have gone).
    static bool IsInstalled();
    static void SetInstance(ArSession* session);
};

} // namespace services
