#pragma once
// The 3D stage that the preview and paint scenes share, drawn from back to front:
//   1. the backdrop, an image filling the screen (BackgroundChange cycles it);
//   2. the 3D view: the camera draws into a screen-sized render target that clears to
//      transparent, shown by a raw image filling the screen, so the backdrop shows wherever the
//      character is not;
//   3. the interface above, which keeps its middle clear.
// The render target has the screen's size, so screen points (touches, the paint ray) are points
// of the camera's picture too.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace scenes {

// Where the camera stands: in front of the character, looking at it along +z, at `height` above
// its feet and `distance` away. The preview shows it whole with room for the controls; the paint
// scene comes closer, so a tap lands on the skin pixel it aims at.
struct StageView {
    float height;
    float distance;
};
inline constexpr StageView kPreviewView{1.0f, 4.6f};
inline constexpr StageView kPaintView{0.95f, 3.8f};
inline constexpr float kCameraFieldOfView = 55;

// Keeps the camera's render target the size of the screen (a resized window gets a new one) and
// shows it in the raw image. Runs at creation and after every frame's updates, before drawing.
class PreviewViewport : public engine::Component {
    SKINSHELF_COMPONENT(PreviewViewport)
public:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::RawImage> _view;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

struct PreviewStage {
    engine::GameObject* character = nullptr; // tagged "Player"
    engine::Camera* camera = nullptr;
    engine::Image* backdrop = nullptr;
    engine::RawImage* view = nullptr;
};

// The character, tagged "Player", standing at the origin and facing the camera. The tagged object
// is a holder whose own axes follow the character (forward is where it looks, right is its right
// hand), so the gesture handlers that move it along its axes go the ways the user expects; the
// model itself is its child "Model".
engine::GameObject* BuildPreviewCharacter(bool animated);

// The camera, the character and, under `canvas` (as its first children, so drawn first), the
// backdrop and the 3D view.
PreviewStage BuildPreviewStage(engine::Transform* canvas, bool animated, StageView view);

} // namespace scenes
