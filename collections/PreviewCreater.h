#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/scene3d/Camera.h"

// Authoring tool: saves the capture camera's centred square as "test.png" in the data folder, on
// a release of the space bar or on request.
class PreviewCreater : public engine::Component {
    SKINSHELF_COMPONENT(PreviewCreater)
public:
    engine::Ref<engine::Camera> _screeshotCamera;

    void Update() override;
    void Create();
    engine::Routine TakeScreenShot();
};
