/*
 * Turns an object by the sideways mouse axis while button 0 is held, and moves its own transform
 * forwards or back in timed steps. The limits are compared with _nowZoom, the sum of those steps,
 * not with the real position.
 */
#include "preview/CameraInfoControls.h"

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

void CameraInfoControls::Update() {
    if (!engine::Input::GetMouseButton(0) || !_objectToRotate) return;
    float h = engine::Input::GetAxis("Mouse X");
    _objectToRotate->transform()->Rotate(engine::Vector3(0, 1, 0), -(h * _rotateSpeed), engine::Space::Self);
}

void CameraInfoControls::ZoomIn() {
    // With limit 2, speed 3 and a 0.1 s frame, a step from 1.9 ends at 2.2 and the next call does
    // nothing.
    if (_nowZoom > _minZoomDistance) return;
    float dt = engine::Time::DeltaTime();
    _nowZoom += _zoomSpeed * dt;
    engine::Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * dt * _zoomSpeed);
}

void CameraInfoControls::ZoomOut() {
    if (_nowZoom < _maxZoomDistance) return;
    float dt = engine::Time::DeltaTime();
    _nowZoom -= _zoomSpeed * dt;
    engine::Transform* t = transform();
    t->SetPosition(t->position() - t->forward() * dt * _zoomSpeed);
}
