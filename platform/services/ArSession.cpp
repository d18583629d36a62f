/*
 * Tests points against detected planes, holds the process-wide session slot and supplies the
 * default anchor handling. World points go through ToPlane first, because both containment tests
 * work in the centre pose's x-z plane, with z carried in the Vector2's y.
 */
#include "platform/services/ArSession.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ArAnchor.h"
#include "platform/services/ServiceInstance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace services {

using engine::Vector2;
using engine::Vector3;

// ---- trackables ------------------------------------------------------------------------------

DetectedPlane::DetectedPlane(int id, DetectedPlaneType type, Pose centerPose, std::vector<Vector2> outline)
    : _id(id), _type(type), _centerPose(centerPose), _outline(std::move(outline)) {}

Vector2 DetectedPlane::ToPlane(const Vector3& world) const {
    Vector3 local = glm::inverse(_centerPose.rotation.q) * (world - _centerPose.position);
    // Dropping local.y projects the point along the plane's normal, so a point off the surface
    // still gets coordinates.
    return {local.x, local.z};
}

bool DetectedPlane::OutlineContains(Vector2 p) const {
    // Even-odd crossings: right for any simple outline.
    bool inside = false;
    // With an empty outline j wraps around, but the loop never runs and the result is false.
    for (size_t i = 0, j = _outline.size() - 1; i < _outline.size(); j = i++) {
        const Vector2 &a = _outline[i], &b = _outline[j];
        // The first test skips edges with a.y == b.y, so the division never sees zero. For the
        // square (0,0) (2,0) (2,2) (0,2) and p (1,1), only the edge at x = 2 flips the result:
        // inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool DetectedPlane::BoundsContain(Vector2 p) const {
    if (_outline.empty()) return false;
    float minX = _outline[0].x, maxX = minX, minZ = _outline[0].y, maxZ = minZ;
    for (const Vector2& q : _outline) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minZ = std::min(minZ, q.y);
        maxZ = std::max(maxZ, q.y);
    }
    // Points exactly on the box's border count as inside.
    return p.x >= minX && p.x <= maxX && p.y >= minZ && p.y <= maxZ;
}

// ---- the session interface ---------------------------------------------------------------------

namespace {
ServiceInstance<ArSession>& Installed() {
    static ServiceInstance<ArSession> slot("ArSession");
    return slot;
}
} // namespace

ArSession& ArSession::Instance() {
    return Installed().Get();
}

bool ArSession::IsInstalled() {
    return Installed().Find() != nullptr;
}

void ArSession::SetInstance(ArSession* session) {
    Installed().Set(session);
}

ArAnchor* ArSession::CreateAnchor(const Pose& pose, std::shared_ptr<Trackable> trackable) {
    engine::GameObject* g = engine::GameObject::Create("Anchor");
    g->transform()->SetPosition(pose.position);
    g->transform()->SetRotation(pose.rotation);
    auto* anchor = g->AddComponent<ArAnchor>();
    // AnchorPose reads this copy, not the transform, so it must be set along with the transform
    // above.
    anchor->_pose = pose;
    anchor->_trackable = std::move(trackable);
    return anchor;
}

// The simulated world stands still, so an anchor stays where it was made.
Pose ArSession::AnchorPose(const ArAnchor& anchor) const {
    return anchor._pose;
}

} // namespace services
