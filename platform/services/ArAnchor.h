#pragma once
#include "platform/engine/Component.h"
#include "platform/services/ArSession.h"

#include <memory>

namespace services {

// A spot of the real world that the AR session keeps track of. Its object follows the pose the
// session keeps for it, every frame; objects placed under it keep their place relative to it.
// Made by ArSession::CreateAnchor.
class ArAnchor : public engine::Component {
    SKINSHELF_COMPONENT(ArAnchor)
public:
    // The pose it was created at, and what it is attached to (may be empty).
    Pose _pose;
    std::shared_ptr<Trackable> _trackable;

    void Update() override;
    // Moves the object to the session's pose for it.
    void Follow();
};

} // namespace services
