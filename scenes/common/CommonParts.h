#pragma once
// Interface pieces that several scenes hold.
namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace scenes {

// The waiting pop-up with its WaitPopUpHandler; hidden at start (scenes/common/WaitPopUp.cpp).
engine::GameObject* BuildWaitPopUp(engine::Transform* overlayCanvas);
// The in-app dialog that answers permission requests (scenes/common/PermissionDialog.cpp).
engine::GameObject* BuildPermissionDialog(engine::Transform* overlayCanvas);

} // namespace scenes
