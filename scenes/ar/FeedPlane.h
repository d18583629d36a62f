#pragma once
// The camera picture behind the AR view: a quad just in front of the AR camera's far plane that
// fills the view, whatever the window's shape, and shows the feed texture cropped to fill it.
//
// The quad lies in its local x-z plane facing +y. Turned to (0, -90, 90) (Euler degrees, the
// orientation the scene starts with and CamerSetUp gives camera 0), its +y faces the camera,
// local x is the picture's up and local -z its right, so a texture shows upright; at
// (180, -90, 90) (the other cameras) the picture is turned half round, which sets front cameras'
// pictures upright (they come turned half round).
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/ui/RawImage.h"

class CamerSetUp;

namespace scenes {

// Euler degrees of the feed plane for camera 0.
inline constexpr float kFeedPlaneX = 0, kFeedPlaneY = -90, kFeedPlaneZ = 90;

class FeedPlane : public engine::Component {
    SKINSHELF_COMPONENT(FeedPlane)
public:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::MeshRenderer> _renderer;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // Places and sizes the quad for the camera's view now, and crops the texture to fill it.
    void Fit();
};

// The small live picture on the switch-camera control: the raw image shows the feed cropped to
// fill its box and, like the plane, turned half round for every camera but the first.
class FeedThumbnail : public engine::Component {
    SKINSHELF_COMPONENT(FeedThumbnail)
public:
    engine::Ref<CamerSetUp> _cameras;
    engine::Ref<engine::RawImage> _image;

    void LateUpdate() override;
};

// The feed plane under `camera`'s object: a MeshRenderer with an unlit material of its own.
engine::MeshRenderer* BuildFeedPlane(engine::Camera* camera);

} // namespace scenes
