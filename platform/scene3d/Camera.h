#pragma once
// A camera: projection, clear, culling mask, target, and capture of one frame.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/scene3d/Ray.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class RenderTexture;

// What a camera does with its target before drawing.
enum class CameraClearFlags {
    Skybox,     // the backend's sky; a backend without one clears to backgroundColor
    SolidColor, // colour and depth cleared to backgroundColor
    Depth,      // depth only: draws over what earlier cameras left
    Nothing,
};

// A perspective camera. It looks along its own +z axis (x right, y up; the world is left-handed),
// so a default camera at the origin sees what lies at positive z.
//
// Spaces and matrices:
//   camera (view) space: the camera's position and rotation undone, scale ignored; a point ahead
//     of the camera has z > 0, equal to its distance along forward();
//   worldToCameraMatrix() = inverse(translate(position) * rotate(rotation));
//   projectionMatrix(): the left-handed perspective projection onto clip space with depth -1..1
//     (OpenGL's convention): with f = 1 / tan(fieldOfView / 2) and a = aspect(),
//       x_clip = f / a * x, y_clip = f * y, w_clip = z,
//       z_clip = (far + near) / (far - near) * z - 2 far near / (far - near),
//     so z = near gives depth -1 and z = far gives +1, and x_ndc = x_clip / w_clip is -1 at the
//     left edge and +1 at the right edge of the view;
//   viewport space: (0, 0) lower-left to (1, 1) upper-right of the pixel rect;
//   screen space: pixels of the target (or the screen when there is none), origin lower-left,
//     y up; pixel (0, 0) covers [0, 1) x [0, 1).
class Camera : public Component {
    SKINSHELF_COMPONENT(Camera)
public:
    // Vertical field of view, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _near; }
    void SetNearClipPlane(float distance) { _near = distance; }
    float farClipPlane() const { return _far; }
    void SetFarClipPlane(float distance) { _far = distance; }
    // Cameras draw in increasing depth; a later camera draws over an earlier one.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // The picture it draws into; none means the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { _targetTexture = std::move(target); }

    // Bit n set: objects on layer n (RenderLayer) are drawn. All layers by default.
    int cullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    bool Sees(const GameObject& object) const;

    // The whole target (or screen), in pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x, y in pixels; z is the distance ahead of the camera along its forward axis.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // `point`.z is the distance ahead of the camera along its forward axis.
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    // The ray from the near plane through a screen point (z is ignored), in world space.
    Ray ScreenPointToRay(const Vector3& point) const;
    Ray ViewportPointToRay(const Vector3& point) const;

    // Renders this camera once, now, into its target. Throws std::runtime_error when no renderer
    // is installed.
    void Render();

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera;
    // nullptr when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation order).
    static std::vector<Camera*> AllCameras();

private:
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    float _depth = 0;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
    std::shared_ptr<RenderTexture> _targetTexture;
    int _cullingMask = -1;
};

} // namespace engine
