// The preview's favourite star, export and share buttons, their pop-ups, and the in-app share
// panel that shows what was shared.
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "collections/FavoritesSystem.h"
#include "export/SkinSaver.h"
#include "export/SkinShare.h"
#include "platform/engine/Engine.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Canvas.h"
#include "scenes/kit/UiKit.h"
#include "scenes/preview/PreviewParts.h"

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}

Text* Child(GameObject* object, const char* path) {
    return object->transform()->Find(path)->gameObject()->GetComponent<Text>();
}

std::string LocalizedOr(const char* key, const char* fallback) {
    if (LocalizationManager::_instance)
        if (auto v = LocalizationManager::_instance->GetLocalizedValue(key)) return *v;
    return fallback;
}

// Hides a pop-up; the pop-ups' own close buttons call it.
class PopUpCloser : public Component {
    SKINSHELF_COMPONENT(PopUpCloser)
public:
    void Close() { gameObject()->SetActive(false); }
};

// Shows the newest request of the desktop share sheet: its text and file, with controls to copy
// them again and to open the file's folder.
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

GameObject* InfoPopUp(Transform* overlay, const char* name, const char* titleKey, const char* title,
                      const char* textKey, const char* text) {
    GameObject* popUp = kit::MakePopUp(name, overlay, title, text);
    Localized(Child(popUp, "Card/Title"), titleKey);
    Localized(Child(popUp, "Card/Message"), textKey);
    return popUp;
}

void AddCloseButton(GameObject* popUp) {
    auto* closer = popUp->AddComponent<PopUpCloser>();
    Button* ok = kit::AddPopUpButton(popUp, "Close", "OK");
    Localized(Child(ok->gameObject(), "Label"), "PopUpOk");
    ok->onClick.AddListener(SKINSHELF_CALL(PopUpCloser, Close, closer));
}

void BuildStar(PreviewParts& parts) {
    Button* star = kit::MakeIconButton("FavoriteStar", parts.starSlot->transform(), kit::Icon::StarOutline,
                                       style::SurfaceRaised, style::Gold);
    kit::Fill(star->rectTransform());
    auto* favorites = GameObject::Create("FavoritesSystem")->AddComponent<FavoritesSystem>();
    favorites->_favoriteButton = star->gameObject();
    favorites->_favoriteButtonImage = star->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    favorites->_favoriteButtonsState = {kit::IconSprite(kit::Icon::Star),
                                        kit::IconSprite(kit::Icon::StarOutline)};
    star->onClick.AddListener(SKINSHELF_CALL(FavoritesSystem, Add, favorites));
}

void BuildExport(PreviewParts& parts, Transform* overlay) {
    auto* saver = GameObject::Create("SkinSaver")->AddComponent<SkinSaver>();
    Button* button = kit::MakeButton("Export", parts.actionBar->transform(), "To Minecraft");
    button->rectTransform()->SetSizeDelta({460, style::ButtonHeight});
    Localized(Child(button->gameObject(), "Label"), "ExportButton");
    button->onClick.AddListener(SKINSHELF_CALL(SkinSaver, SaveSkinToGallery, saver));

    GameObject* permission = InfoPopUp(
        overlay, "PermissionPopUp", "ExportPermissionTitle", "Storage access needed", "ExportPermissionText",
        "Skinshelf may not write to the storage. Allow it, then export again.");
    Button* close = kit::AddPopUpButton(permission, "Close", "OK");
    Localized(Child(close->gameObject(), "Label"), "PopUpOk");
    close->onClick.AddListener(SKINSHELF_CALL(SkinSaver, ClosePopUp, saver));

    GameObject* done =
        InfoPopUp(overlay, "InstallCompleted", "ExportDoneTitle", "Skin exported", "ExportDoneText",
                  "Start Minecraft and choose the custom skin in the dressing room.");
    AddCloseButton(done);
    GameObject* failed =
        InfoPopUp(overlay, "MinecraftPopUp", "ExportFailedTitle", "Minecraft not found", "ExportFailedText",
                  "Install Minecraft (mcpelauncher) and start it once, then export again.");
    AddCloseButton(failed);

    saver->_permissionPopUp = permission;
    saver->_installCompleted = done;
    saver->_minecraftPopUp = failed;
}

void BuildShare(PreviewParts& parts, Transform* overlay) {
    auto* share = GameObject::Create("SkinShare")->AddComponent<SkinShare>();
    Button* button = kit::MakeButton("Share", parts.actionBar->transform(), "Share", style::SurfaceRaised);
    button->rectTransform()->SetSizeDelta({360, style::ButtonHeight});
    Localized(Child(button->gameObject(), "Label"), "ShareButton");
    button->onClick.AddListener(SKINSHELF_CALL(SkinShare, Share, share));

    GameObject* holder = kit::MakeRect("SharePanel", overlay);
    kit::Fill(holder->rectTransform());
    // Like the system's share sheet, it lies over everything else of the scene.
    auto* layer = holder->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(100);
    GameObject* window =
        kit::MakePopUp("Window", holder->transform(), LocalizedOr("SharePanelTitle", "Shared"), "");
    Text* message = Child(window, "Card/Message");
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
}

} // namespace

void AddPreviewActions(PreviewParts& parts) {
    Transform* overlay = parts.overlayCanvas ? parts.overlayCanvas->transform() : parts.canvas->transform();
    BuildStar(parts);
    BuildExport(parts, overlay);
    BuildShare(parts, overlay);
}

} // namespace scenes
