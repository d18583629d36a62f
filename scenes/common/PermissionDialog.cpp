// The in-app form of the system's permission dialog: it shows the oldest request waiting in the
// permissions service and answers it with Allow or Deny. The request was made on an earlier
// frame, so the answer always arrives after the call that asked. It waits while a window it must
// not cover is open (the first-launch consent), so one question is asked at a time.
#include "app/LocalizationManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/HomeDir.h"
#include "platform/services/Permissions.h"
#include "platform/services/StorageVolumes.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"

#include <algorithm>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

const auto LocalizedOr = &LocalizationManager::TextOr;

class PermissionDialog : public Component {
    SKINSHELF_COMPONENT(PermissionDialog)
public:
    Ref<GameObject> _window;
    Ref<Text> _message;
    Ref<GameObject> _waitWhileShown;

    void Update() override {
        const auto& pending = services::Permissions::Instance().PendingRequests();
        bool stillAsked =
            !_permission.empty() && std::find(pending.begin(), pending.end(), _permission) != pending.end();
        if (!stillAsked) {
            _permission.clear();
            if (!pending.empty()) Show(pending.front());
        }
        bool show = !_permission.empty() && !(_waitWhileShown && _waitWhileShown->activeInHierarchy());
        if (_window->activeSelf() != show) _window->SetActive(show);
    }
    void Allow() { Answer(true); }
    void Deny() { Answer(false); }

private:
    void Show(const std::string& permission) {
        _permission = permission;
        if (permission == services::StorageVolumes::kWritePermission)
            _message->SetText(LocalizedOr("PermissionStorageText",
                                          "Skinshelf exports a skin by writing it into the game's folder. "
                                          "Allow it to write there?") +
                              "\n\n" + GameFolder());
        else
            _message->SetText(LocalizedOr("PermissionOtherText", "Allow Skinshelf to use this?") + "\n" +
                              permission);
    }
    // The default volume's root, the home folder written as "~".
    static std::string GameFolder() {
        std::string root = services::StorageVolumes::Instance().MinecraftDataRoot();
        std::string home = services::HomeDir();
        if (home.size() > 1 && root.rfind(home, 0) == 0 &&
            (root.size() == home.size() || root[home.size()] == '/'))
            root = "~" + root.substr(home.size());
        return root;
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

GameObject* BuildPermissionDialog(Transform* overlayCanvas, GameObject* waitWhileShown) {
    GameObject* holder = kit::MakeRect("PermissionDialog", overlayCanvas);
    kit::Fill(holder->rectTransform());
    GameObject* window =
        kit::MakePopUp("Window", holder->transform(), LocalizedOr("PermissionTitle", "Storage access"), "");
    // Taller than a plain pop-up: the sentence, a blank line and the game's folder.
    window->transform()->Find("Card")->gameObject()->rectTransform()->SetSizeDelta({880, 720});
    auto* dialog = holder->AddComponent<PermissionDialog>();
    dialog->_window = window;
    dialog->_waitWhileShown = waitWhileShown;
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
