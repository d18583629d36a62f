#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"

namespace services {

// The AR scene's session object: it starts a fresh session when it is created, advances it every
// frame and puts the AR camera where the device camera is, with the field of view that shows the
// camera picture filling the screen. Put it first in the scene, so that everything that reads the
// session in the same frame sees it advanced.
class ArSessionDriver : public engine::Component {
    SKINSHELF_COMPONENT(ArSessionDriver)
public:
    engine::Ref<engine::Camera> _camera;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Moves `_camera` to the session's camera pose now.
    void Drive();
};

} // namespace services
