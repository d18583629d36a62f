// The in-app form of the system's permission dialog: it shows the oldest request waiting in the
// permissions service and answers it with Allow or Deny. The request was made on an earlier
// frame, so the answer always arrives after the call that asked.
#include "app/LocalizationManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/Permissions.h"
#include "scenes/common/CommonParts.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/kit/UiKit.h"

#include <algorithm>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

std::string LocalizedOr(const char* key, const char* fallback) {
    if (LocalizationManager::_instance)
        if (auto v = LocalizationManager::_instance->GetLocalizedValue(key)) return *v;
    return fallback;
}

class PermissionDialog : public Component {
    SKINSHELF_COMPONENT(PermissionDialog)
public:
    Ref<GameObject> _window;
    Ref<Text> _message;

    void Update() override {
        const auto& pending = services::Permissions::Instance().PendingRequests();
        bool stillAsked =
            !_permission.empty() && std::find(pending.begin(), pending.end(), _permission) != pending.end();
        if (!stillAsked) {
            _permission.clear();
            if (!pending.empty()) Show(pending.front());
        }
        if (_window->activeSelf() != !_permission.empty()) _window->SetActive(!_permission.empty());
    }
    void Allow() { Answer(true); }
    void Deny() { Answer(false); }

private:
    void Show(const std::string& permission) {
        _permission = permission;
        if (permission == "android.permission.WRITE_EXTERNAL_STORAGE")
            _message->SetText(LocalizedOr("PermissionStorageText",
                                          "Allow Skinshelf to write skins into the Minecraft folder?"));
        else
            _message->SetText(LocalizedOr("PermissionOtherText", "Allow Skinshelf to use this?") + "\n" +
                              permission);
    }
    void Answer(bool granted) {
        if (_permission.empty()) return;
        std::string permission = _permission;
        _permission.clear();
        _window->SetActive(false);
        services::Permissions::Instance().Answer(permission, granted);
    }

    std::string _permission;
};

} // namespace

GameObject* BuildPermissionDialog(Transform* overlayCanvas) {
    GameObject* holder = kit::MakeRect("PermissionDialog", overlayCanvas);
    kit::Fill(holder->rectTransform());
    GameObject* window =
        kit::MakePopUp("Window", holder->transform(), LocalizedOr("PermissionTitle", "Permission"), "");
    auto* dialog = holder->AddComponent<PermissionDialog>();
    dialog->_window = window;
    dialog->_message = window->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    Button* deny =
        kit::AddPopUpButton(window, "Deny", LocalizedOr("PermissionDeny", "Deny"), style::SurfaceRaised);
    deny->onClick.AddListener(SKINSHELF_CALL(PermissionDialog, Deny, dialog));
    KeyShortcut::On(deny, {KeyCode::Escape});
    Button* allow = kit::AddPopUpButton(window, "Allow", LocalizedOr("PermissionAllow", "Allow"));
    allow->onClick.AddListener(SKINSHELF_CALL(PermissionDialog, Allow, dialog));
    KeyShortcut::On(allow, {KeyCode::Return});
    return holder;
}

} // namespace scenes
