#include "scenes/ar/FeedPlane.h"

#include "ar/CamerSetUp.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"

#include <cmath>
#include <vector>

namespace scenes {

using namespace engine;

namespace {
// Just in front of the far plane, so everything of the scene draws over the picture.
constexpr float kDepth = 0.9f;
// A sliver beyond the view's edges, so no edge pixel of the background ever shows.
constexpr float kOverscan = 1.02f;
} // namespace

void FeedPlane::Fit() {
    if (!_camera) return;
    float distance = _camera->farClipPlane() * kDepth;
    float height = 2 * distance * std::tan(_camera->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    float aspect = _camera->aspect();
    transform()->SetLocalPosition({0, 0, distance});
    // Local x runs along the picture's height, local z along its width.
    transform()->SetLocalScale({height * kOverscan, 1, height * aspect * kOverscan});

    if (!_renderer) return;
    const auto& material = _renderer->material();
    const auto& texture = material->mainTexture();
    if (!texture || texture->height() <= 0 || aspect <= 0) return;
    // Fill the view: crop the picture's sides or its top and bottom, keeping its middle.
    float pictureAspect = float(texture->width()) / float(texture->height());
    Vector2 scale{1, 1};
    if (pictureAspect > aspect)
        scale.x = aspect / pictureAspect;
    else
        scale.y = pictureAspect / aspect;
    material->SetMainTextureScale(scale);
    material->SetMainTextureOffset({(1 - scale.x) * 0.5f, (1 - scale.y) * 0.5f});
}

void FeedThumbnail::LateUpdate() {
    if (!_image || !_cameras) return;
    const auto& texture = _image->texture();
    Vector2 box = _image->rectTransform()->Size();
    if (!texture || texture->height() <= 0 || box.y <= 0) return;
    float pictureAspect = float(texture->width()) / float(texture->height()), aspect = box.x / box.y;
    Rect uv{0, 0, 1, 1};
    if (pictureAspect > aspect)
        uv.width = aspect / pictureAspect;
    else
        uv.height = pictureAspect / aspect;
    uv.x = (1 - uv.width) * 0.5f;
    uv.y = (1 - uv.height) * 0.5f;
    if (_cameras->_currentDevice != 0) uv = {uv.x + uv.width, uv.y + uv.height, -uv.width, -uv.height};
    _image->SetUvRect(uv);
}

MeshRenderer* BuildFeedPlane(Camera* camera) {
    GameObject* plane = GameObject::Create("CameraFeedPlane", camera->transform());
    auto mesh = std::make_shared<Mesh>("CameraFeedPlane");
    // Corners (x, z) = (picture up, -picture right); uv (0, 0) is the picture's lower left.
    mesh->SetVertices({{-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->RecalculateNormals();
    plane->AddComponent<MeshFilter>(mesh);
    auto* renderer = plane->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>(MaterialKind::Opaque, "CameraFeed");
    material->SetLit(false);
    material->SetDoubleSided(true);
    // Black until a camera's picture arrives.
    auto black = std::make_shared<Texture2D>(2, 2);
    black->SetPixels32(std::vector<Color32>(4, Color32{0, 0, 0, 255}));
    black->Apply();
    material->SetMainTexture(black);
    renderer->SetMaterial(material);
    plane->transform()->SetEulerAngles({kFeedPlaneX, kFeedPlaneY, kFeedPlaneZ});
    auto* fit = plane->AddComponent<FeedPlane>();
    fit->_camera = camera;
    fit->_renderer = renderer;
    return renderer;
}

} // namespace scenes
