// The in-app share panel: where the system shows no share sheet of its own, it shows the newest
// request made to the desktop share sheet (its text and file), with controls to copy them again
// and to open the file's folder. The preview and the AR view both hold one.
#include "app/LocalizationManager.h"
#include "platform/engine/Engine.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

const auto LocalizedOr = &LocalizationManager::TextOr;

class SharePanel : public Component {
    SKINSHELF_COMPONENT(SharePanel)
public:
    Ref<GameObject> _window;
    Ref<Text> _message;

    void Start() override {
        // Requests made before this scene were shown elsewhere.
        _seen = services::ShareSheet::Instance().Revision();
    }
    void Update() override {
        auto& sheet = services::ShareSheet::Instance();
        if (sheet.Revision() == _seen || sheet.Requests().empty()) return;
        _seen = sheet.Revision();
        _request = sheet.Requests().back();
        std::string text = _request.text;
        for (auto& f : _request.files)
            text += (text.empty() ? "" : "\n\n") + f;
        _message->SetText(text);
        _window->SetActive(true);
    }
    void Copy() { services::ShareSheet::Instance().CopyToClipboard(_request); }
    void OpenFolder() { services::ShareSheet::Instance().OpenFolder(_request); }
    void Close() { _window->SetActive(false); }

private:
    int _seen = 0;
    services::ShareRequest _request;
};

} // namespace

GameObject* BuildSharePanel(Transform* overlayCanvas) {
    GameObject* holder = kit::MakeRect("SharePanel", overlayCanvas);
    kit::Fill(holder->rectTransform());
    // Like the system's share sheet, it lies over everything else of the scene.
    auto* layer = holder->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(100);
    GameObject* window =
        kit::MakePopUp("Window", holder->transform(), LocalizedOr("SharePanelTitle", "Shared"), "");
    Text* message = window->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    message->SetFontSize(style::CaptionSize);
    message->SetBreakLongWords(true); // it shows the shared file's path
    auto* panel = holder->AddComponent<SharePanel>();
    panel->_window = window;
    panel->_message = message;
    Button* copy = kit::AddPopUpButton(window, "Copy", LocalizedOr("SharePanelCopy", "Copy"));
    copy->rectTransform()->SetSizeDelta({240, style::ButtonHeight});
    copy->onClick.AddListener(SKINSHELF_CALL(SharePanel, Copy, panel));
    Button* folder = kit::AddPopUpButton(window, "OpenFolder", LocalizedOr("SharePanelFolder", "Folder"),
                                         style::SurfaceRaised);
    folder->rectTransform()->SetSizeDelta({240, style::ButtonHeight});
    folder->onClick.AddListener(SKINSHELF_CALL(SharePanel, OpenFolder, panel));
    Button* close = kit::AddPopUpButton(window, "Close", LocalizedOr("PopUpOk", "OK"), style::SurfaceRaised);
    close->rectTransform()->SetSizeDelta({240, style::ButtonHeight});
    close->onClick.AddListener(SKINSHELF_CALL(SharePanel, Close, panel));
    KeyShortcut::On(close, {KeyCode::Escape, KeyCode::Return});
    return holder;
}

} // namespace scenes
