/*
 * Maps points between world, viewport and pixel space, and finds or renders cameras. Matrices are
 * computed on each call from the transform, the lens settings and the target's size, so nothing
 * cached can go stale. The screen functions only convert pixels and leave the projection to their
 * viewport counterparts; rays are built from two unprojected points.
 */
#include "platform/scene3d/Camera.h"

#include "platform/assets/RenderTexture.h"
#include "platform/engine/Application.h"
#include "platform/engine/CameraCapture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/scene3d/RenderLayer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace engine {

bool Camera::Sees(const GameObject& object) const {
    // Unsigned, so the shift brings in zeros. Mask 5 (binary 101) shows layers 0 and 2 but not 1.
    // The layer must be below the bit width of the mask.
    return (static_cast<unsigned>(_cullingMask) >> RenderLayer::Of(object)) & 1u;
}

int Camera::pixelWidth() const {
    return _targetTexture ? _targetTexture->width() : Screen::Width();
}
int Camera::pixelHeight() const {
    return _targetTexture ? _targetTexture->height() : Screen::Height();
}

Rect Camera::pixelRect() const {
    return {0, 0, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}

float Camera::aspect() const {
    int h = pixelHeight();
    // Without height the aspect falls back to 1 instead of dividing by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return glm::translate(Matrix4x4(1.0f), transform()->position()) *
           glm::mat4_cast(transform()->rotation().q);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return glm::inverse(cameraToWorldMatrix());
}

Matrix4x4 Camera::projectionMatrix() const {
    float f = 1.0f / std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    float a = aspect();
    Matrix4x4 m(0.0f); // m[column][row]
    m[0][0] = f / a;
    m[1][1] = f;
    // Near and far must differ. With near 1 and far 3 these terms are 2 and -3: z = 1 gives -1 / 1
    // = -1, and z = 3 gives 3 / 3 = 1.
    m[2][2] = (_far + _near) / (_far - _near);
    m[2][3] = 1.0f;
    m[3][2] = -2.0f * _far * _near / (_far - _near);
    return m;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    // A point in the camera's plane has no image; keep the sign so it lands far off the view.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Behind the camera w is negative and x and y come out mirrored, so callers must check that z
    // is positive before using them.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // The view-space direction through the viewport point, scaled to unit depth.
    float tanHalf = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
    // At 60 degrees tanHalf is about 0.577, so the top centre (0.5, 1) becomes (0, 0.577, 1).
    // Scaling by point.z then gives the depth; a depth of 0 always yields the camera's position.
    Vector3 view((point.x * 2 - 1) * tanHalf * aspect(), (point.y * 2 - 1) * tanHalf, 1.0f);
    return Vector3(cameraToWorldMatrix() * Vector4(view * point.z, 1.0f));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    Rect r = pixelRect();
    // A target without width or height counts as one pixel, which avoids a division by zero.
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportToWorldPoint({(point.x - r.x) / w, (point.y - r.y) / h, point.z});
}

// Both points lie on the same line of sight, one unit of depth apart, so their difference is the
// direction. The ray starts on the near plane, and distances along it count from there.
Ray Camera::ViewportPointToRay(const Vector3& point) const {
    Vector3 onNear = ViewportToWorldPoint({point.x, point.y, _near});
    Vector3 onFar = ViewportToWorldPoint({point.x, point.y, _near + 1.0f});
    return Ray(onNear, onFar - onNear);
}

Ray Camera::ScreenPointToRay(const Vector3& point) const {
    Rect r = pixelRect();
    float w = r.width > 0 ? r.width : 1, h = r.height > 0 ? r.height : 1;
    return ViewportPointToRay({(point.x - r.x) / w, (point.y - r.y) / h, 0});
}

void Camera::Render() {
    CameraCapture* renderer = nullptr;
    // The cast gives null both for no renderer and for one that cannot capture cameras, so both
    // cases throw.
    if (Engine::HasCurrent()) renderer = dynamic_cast<CameraCapture*>(Engine::Current().renderer());
    if (!renderer)
        throw std::runtime_error("Camera.Render on " + gameObject()->name() + ": no renderer is installed");
    renderer->RenderCamera(*this);
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Only a fallback: the search goes on, as a tagged camera may still follow.
        if (!first) first = c;
    }
    return first;
}

} // namespace engine
