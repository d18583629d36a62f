#pragma once
// Interface pieces that several scenes hold.
namespace engine {
class GameObject;
class Transform;
} // namespace engine
class SkinSaver;

namespace scenes {

// The waiting pop-up with its WaitPopUpHandler; hidden at start (scenes/common/WaitPopUp.cpp).
engine::GameObject* BuildWaitPopUp(engine::Transform* overlayCanvas);
// The in-app dialog that answers permission requests (scenes/common/PermissionDialog.cpp); it stays
// hidden while `waitWhileShown` is shown.
engine::GameObject* BuildPermissionDialog(engine::Transform* overlayCanvas,
                                          engine::GameObject* waitWhileShown = nullptr);
// The in-app share panel showing the newest share request (scenes/common/SharePanel.cpp).
engine::GameObject* BuildSharePanel(engine::Transform* overlayCanvas);
// The export's pop-ups for `saver`: storage access needed (with "Allow…"), exported, not exported
// (scenes/common/ExportPopUps.cpp).
void BuildExportPopUps(engine::Transform* overlayCanvas, SkinSaver* saver);
// The pop-up that tells that a save failed, with "Try again" where it helps; the scene's failed
// saves show on it (scenes/common/SaveFailurePopUp.cpp). Build it last, so it shows over the rest.
engine::GameObject* BuildSaveFailurePopUp(engine::Transform* overlayCanvas);

} // namespace scenes
