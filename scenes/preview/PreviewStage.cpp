#include "scenes/preview/PreviewStage.h"

#include "platform/assets/RenderTexture.h"
#include "platform/engine/Application.h"
#include "scenes/kit/UiKit.h"
#include "scenes/templates/PlayerModel.h"

#include <algorithm>

namespace scenes {

using namespace engine;

void PreviewViewport::Fit() {
    if (!_camera || !_view) return;
    int width = std::max(1, Screen::Width());
    int height = std::max(1, Screen::Height());
    const auto& target = _camera->targetTexture();
    if (target && target->width() == width && target->height() == height && _view->renderTexture() == target)
        return;
    auto picture = std::make_shared<RenderTexture>(width, height, "PreviewView");
    _camera->SetTargetTexture(picture);
    _view->SetRenderTexture(picture);
}

GameObject* BuildPreviewCharacter(bool animated) {
    GameObject* holder = GameObject::Create("Player");
    holder->SetTag("Player");
    // The model faces -z with its right hand at -x; turned half round inside a holder that is
    // itself turned half round, it still faces the camera while the holder's axes are the
    // character's own.
    holder->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    GameObject* model = BuildPlayerModel(holder->transform(), animated);
    model->SetName("Model");
    model->SetTag("Untagged");
    model->transform()->SetLocalPosition({0, 0, 0});
    model->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    return holder;
}

PreviewStage BuildPreviewStage(Transform* canvas, bool animated, StageView view) {
    PreviewStage stage;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, view.height, -view.distance});
    stage.camera = cameraObject->AddComponent<Camera>();
    stage.camera->SetFieldOfView(kCameraFieldOfView);
    stage.camera->SetNearClipPlane(0.1f);
    stage.camera->SetFarClipPlane(100);
    // Clears to transparent: the backdrop behind the 3D view shows through.
    stage.camera->SetClearFlags(CameraClearFlags::SolidColor);
    stage.camera->SetBackgroundColor(Color::Clear());

    stage.character = BuildPreviewCharacter(animated);

    stage.backdrop = kit::MakePanel("Backdrop", canvas, kit::style::Background, 0);
    // White, so the pictures show in their own colours.
    stage.backdrop->SetColor(Color::White());
    stage.backdrop->SetRaycastTarget(false);
    kit::Fill(stage.backdrop->rectTransform());

    GameObject* viewObject = kit::MakeRect("View3D", canvas);
    kit::Fill(viewObject->rectTransform());
    stage.view = viewObject->AddComponent<RawImage>();
    stage.view->SetRaycastTarget(false);
    auto* viewport = viewObject->AddComponent<PreviewViewport>();
    viewport->_camera = stage.camera;
    viewport->_view = stage.view;
    return stage;
}

} // namespace scenes
