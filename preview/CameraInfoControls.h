#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// On the preview camera: zooms it along its own viewing direction within limits, and turns a
// chosen object while the screen is pressed and dragged sideways.
class CameraInfoControls : public engine::Component {
    SKINSHELF_COMPONENT(CameraInfoControls)
public:
    // Zoom travel per second.
    float _zoomSpeed = 0;
    // The far limit: the lowest _nowZoom from which ZoomOut may still step.
    float _maxZoomDistance = 0;
    // The near limit: the highest _nowZoom from which ZoomIn may still step.
    float _minZoomDistance = 0;
    // Degrees of turn per unit of the "Mouse X" axis.
    float _rotateSpeed = 0;
    // Zoom travel along the camera's forward axis since the scene started; positive is closer.
    float _nowZoom = 0;
    // The object that the sideways drag turns; none turns nothing. Held through its object (a
    // transform is not an engine object).
    engine::Ref<engine::GameObject> _objectToRotate;

    void Update() override;

    // One frame's worth of travel each; the scene's zoom controls call them every frame they are
    // held. The limit is tested before the step, so the last step may pass it.
    void ZoomIn();
    void ZoomOut();
};
