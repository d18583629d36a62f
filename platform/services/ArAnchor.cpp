/*
 * Copies the session's pose for this anchor onto its object every frame, overwriting position and
 * rotation set elsewhere.
 */
#include "platform/services/ArAnchor.h"

#include "platform/engine/GameObject.h"

namespace services {

void ArAnchor::Update() {
    Follow();
}

void ArAnchor::Follow() {
    Pose pose = ArSession::Instance().AnchorPose(*this);
    transform()->SetPosition(pose.position);
    transform()->SetRotation(pose.rotation);
}

} // namespace services
