/*
 * Plays an ArWorld back as a live AR session. Each Update advances a clock, and Detect turns the
 * world's planes and points into trackables once their delay has passed. Raycast makes a ray from
 * a screen position, and RaycastRay tests it against what has been detected so far. The slot
 * vectors run parallel to the world's lists, with null meaning not yet detected, so Resume must
 * size them before Detect indexes them. The order vectors remember the sequence in which things
 * were found.
 */
#include "platform/services/desktop/SimulatedArSession.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ArAnchor.h"
#include "platform/services/desktop/ArWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace services {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// ---- the simulated session --------------------------------------------------------------------

SimulatedArSession::SimulatedArSession(std::shared_ptr<const ArWorld> world)
    : _world(world ? std::move(world) : ArWorld::Default()) {}

// Starts detection from nothing: trackables of an earlier run leave the lists and new objects are
// made for them later. The Detect at the end makes anything with a zero delay available before the
// first Update.
void SimulatedArSession::Resume(double time) {
    _running = true;
    _lastTime = _now = time;
    _trackingTime = 0;
    _planes.assign(_world->planes.size(), nullptr);
    _points.assign(_world->points.size(), nullptr);
    _pointDetectedAt.assign(_world->points.size(), 0);
    _planeOrder.clear();
    _pointOrder.clear();
    Detect();
}

void SimulatedArSession::Update(double time) {
    // A session that is not running is resumed here, so this call adds no time: Resume has just
    // set the last time to the same moment.
    if (!_running) Resume(time);
    // A clock that steps backwards counts as no time passed, so tracking time never shrinks during
    // a run.
    double delta = std::max(0.0, time - _lastTime);
    _lastTime = _now = time;
    // Delays count tracked time only. One second tracking, five with tracking lost and one more
    // tracking make 2 seconds, not 7.
    if (_status == SessionStatus::Tracking) _trackingTime += delta;
    Detect();
}

void SimulatedArSession::Detect() {
    if (_status != SessionStatus::Tracking) return;
    for (size_t i = 0; i < _world->planes.size(); ++i) {
        const ArWorldPlane& w = _world->planes[i];
        // The small tolerance absorbs rounding in the summed deltas: ten steps of 0.1 add up to
        // just under 1 and must still meet a delay of 1.
        if (_planes[i] || _trackingTime + 1e-9 < w.detectAfter) continue;
        // Plane ids start at 1 and point ids at 1000; DetectedAt relies on the latter to get back
        // to the index.
        _planes[i] = std::make_shared<DetectedPlane>(static_cast<int>(i + 1), w.type, w.pose, w.outline);
        _planeOrder.push_back(static_cast<int>(i));
    }
    // Points in the order of their delays, so a display sees them appear one by one.
    std::vector<int> fresh;
    for (size_t i = 0; i < _world->points.size(); ++i)
        if (!_points[i] && _trackingTime + 1e-9 >= _world->points[i].detectAfter)
            fresh.push_back(static_cast<int>(i));
    // Stable, so equal delays keep the world's order. Points 0, 1 and 2 with delays 0.5, 0.2 and
    // 0.5, all due in one update, are added as 1, 0, 2.
    std::stable_sort(fresh.begin(), fresh.end(), [this](int a, int b) {
        return _world->points[a].detectAfter < _world->points[b].detectAfter;
    });
    for (int i : fresh) {
        const ArWorldPoint& w = _world->points[i];
        _points[i] = std::make_shared<FeaturePoint>(1000 + i, w.position, w.normal);
        // This is the tracking time of the update that found the point, which can be later than
        // its configured delay.
        _pointDetectedAt[i] = _trackingTime;
        _pointOrder.push_back(i);
    }
}

Pose SimulatedArSession::CameraPose() const {
    return _world->DevicePose(_now);
}

float SimulatedArSession::DisplayFieldOfView(float aspect) const {
    // The picture fills the screen: a screen wider than the picture crops its top and bottom, so
    // less of it shows vertically.
    float pictureAspect = float(_world->pictureWidth) / float(std::max(1, _world->pictureHeight));
    float fov = _world->pictureFieldOfView;
    // A screen no wider than the picture shows its full height and loses only the sides, so the
    // vertical angle stays as it is.
    if (aspect <= pictureAspect || aspect <= 0) return fov;
    // The crop scales the tangent of the half angle, not the angle. A 4:3 picture of 60 degrees on
    // a screen of aspect 8:3 halves the tangent from 0.577 to 0.289, which gives about 32.2
    // degrees rather than 30.
    float half = std::atan(std::tan(fov * 0.5f * engine::Mathf::Deg2Rad) * pictureAspect / aspect);
    return 2 * half * engine::Mathf::Rad2Deg;
}

bool SimulatedArSession::Raycast(float x, float y, int filter, TrackableHit& hit) {
    // At least one pixel each way, so a screen without a size causes no division by zero.
    float width = static_cast<float>(std::max(1, engine::Screen::Width()));
    float height = static_cast<float>(std::max(1, engine::Screen::Height()));
    float aspect = width / height;
    float tanHalf = std::tan(DisplayFieldOfView(aspect) * 0.5f * engine::Mathf::Deg2Rad);
    Pose camera = CameraPose();
    // Maps the position to a direction at depth 1, with y growing upwards and the centre at (0, 0,
    // 1). On a 1000 x 500 screen, (750, 250) gives x = 0.5 * tanHalf * 2 and y = 0.
    Vector3 local{(2 * x / width - 1) * tanHalf * aspect, (2 * y / height - 1) * tanHalf, 1};
    return RaycastRay(camera.position, camera.rotation * glm::normalize(local), filter, hit);
}

// Planes and points compete for one nearest hit. The caller's `hit` is written only on success and
// keeps its old content otherwise. The direction need not be unit length, as it is normalised
// before distances are measured along it.
bool SimulatedArSession::RaycastRay(const Vector3& origin, const Vector3& direction, int filter,
                                    TrackableHit& hit) const {
    if (_status != SessionStatus::Tracking) return false;
    Vector3 d = glm::normalize(direction);
    bool found = false;
    TrackableHit best;
    best.distance = std::numeric_limits<float>::infinity();

    constexpr int planeBits = TrackableHitFlags::PlaneWithinPolygon | TrackableHitFlags::PlaneWithinBounds |
                              TrackableHitFlags::PlaneWithinInfinity;
    if (filter & planeBits) {
        for (const auto& plane : _planes) {
            if (!plane) continue;
            Vector3 n = plane->CenterPose().up();
            float denom = glm::dot(d, n);
            // A ray parallel to the plane has no single crossing, and the division below would
            // blow up.
            if (std::abs(denom) < 1e-6f) continue;
            // Planes are hit from either side; the caller decides what a hit from behind means.
            float t = glm::dot(plane->CenterPose().position - origin, n) / denom;
            // Drops crossings at or behind the origin and those no nearer than the best so far; on
            // a tie the earlier plane stays.
            if (t <= 0 || t >= best.distance) continue;
            Vector2 p = plane->ToPlane(origin + d * t);
            int flag = TrackableHitFlags::None;
            // The tightest requested test that passes names the hit. A crossing inside the outline
            // is still reported as infinity when that is the only plane flag in the filter.
            if ((filter & TrackableHitFlags::PlaneWithinPolygon) && plane->OutlineContains(p))
                flag = TrackableHitFlags::PlaneWithinPolygon;
            else if ((filter & TrackableHitFlags::PlaneWithinBounds) && plane->BoundsContain(p))
                flag = TrackableHitFlags::PlaneWithinBounds;
            else if (filter & TrackableHitFlags::PlaneWithinInfinity)
                flag = TrackableHitFlags::PlaneWithinInfinity;
            // Leaving `best` alone here lets a farther plane win when this one is crossed outside
            // the requested area.
            if (!flag) continue;
            best = {{origin + d * t, plane->CenterPose().rotation}, t, flag, plane};
            found = true;
        }
    }

    constexpr int pointBits =
        TrackableHitFlags::FeaturePoint | TrackableHitFlags::FeaturePointWithSurfaceNormal;
    if (filter & pointBits) {
        // The point the ray aims at best, within a small cone; it competes with the plane by
        // distance.
        std::shared_ptr<FeaturePoint> aimed;
        int aimedFlag = TrackableHitFlags::None;
        float aimedAlong = 0, aimedMiss = std::numeric_limits<float>::infinity();
        for (const auto& point : _points) {
            if (!point) continue;
            bool withNormal = point->Normal().has_value();
            int flag = TrackableHitFlags::None;
            // A point with a normal also answers a plain FeaturePoint filter, but a point without
            // one never answers a filter that asks only for normals.
            if (withNormal && (filter & TrackableHitFlags::FeaturePointWithSurfaceNormal))
                flag = TrackableHitFlags::FeaturePointWithSurfaceNormal;
            else if (filter & TrackableHitFlags::FeaturePoint)
                flag = TrackableHitFlags::FeaturePoint;
            if (!flag) continue;
            Vector3 v = point->Position() - origin;
            float along = glm::dot(v, d);
            // Leaves out points behind or almost at the origin, which also keeps the divisions by
            // `along` well away from zero.
            if (along <= 0.05f) continue;
            float miss = glm::length(v - d * along);
            // The allowed miss widens with distance: 0.032 at 1 unit, 0.044 at 2.
            if (miss > 0.02f + 0.012f * along) continue;
            // Compares the angle off the ray, not the raw miss: 0.03 at 2 units (0.015) beats 0.02
            // at 1 unit (0.02).
            if (miss / along >= aimedMiss) continue;
            aimed = point;
            aimedFlag = flag;
            aimedAlong = along;
            aimedMiss = miss / along;
        }
        // Strictly nearer, so a plane hit at the same distance is kept.
        if (aimed && aimedAlong < best.distance) {
            Vector3 up = aimed->Normal() ? glm::normalize(*aimed->Normal()) : Vector3(0, 1, 0);
            Vector3 toCamera = origin - aimed->Position();
            // Forward is the direction back to the ray's origin, flattened onto the surface so
            // that it is at right angles to up.
            Vector3 forward = toCamera - up * glm::dot(toCamera, up);
            // Looking straight along the normal leaves nothing to flatten, so a fixed axis that is
            // not parallel to up stands in; normalising a zero vector would give no usable
            // rotation.
            if (glm::length(forward) < 1e-4f)
                forward = std::abs(up.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, -1);
            best = {{aimed->Position(), Quaternion::LookRotation(glm::normalize(forward), up)},
                    aimedAlong,
                    aimedFlag,
                    aimed};
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

// In order of detection, not the world's order. An index enters the order list only after its slot
// is filled, so no entry is null.
std::vector<std::shared_ptr<DetectedPlane>> SimulatedArSession::Planes() const {
    std::vector<std::shared_ptr<DetectedPlane>> out;
    for (int i : _planeOrder)
        out.push_back(_planes[i]);
    return out;
}

std::vector<std::shared_ptr<FeaturePoint>> SimulatedArSession::PointCloud() const {
    std::vector<std::shared_ptr<FeaturePoint>> out;
    for (int i : _pointOrder)
        out.push_back(_points[i]);
    return out;
}

// An id outside the point range, or a point not detected in this run, gives 0; a point found right
// at Resume also has the time 0.
double SimulatedArSession::DetectedAt(const FeaturePoint& point) const {
    int i = point.Id() - 1000;
    if (i < 0 || i >= static_cast<int>(_pointDetectedAt.size()) || !_points[i]) return 0;
    return _pointDetectedAt[i];
}

} // namespace services
