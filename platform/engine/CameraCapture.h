#pragma once
// The renderer's side of drawing one camera once, so scene objects never see a backend.

namespace engine {

class Camera;

// What a camera asks of the renderer when a capture draws it once, now (Camera::Render). The
// renderer the engine draws with implements it, so scene objects never see a backend.
class CameraCapture {
public:
    virtual ~CameraCapture() = default;
    virtual void RenderCamera(Camera& camera) = 0;
};

} // namespace engine
