// The preview's favourite star, export and share buttons, their pop-ups, and the in-app share
// panel that shows what was shared (scenes/common).
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "app/StorageAccess.h"
#include "collections/FavoritesSystem.h"
#include "export/SkinSaver.h"
#include "export/SkinShare.h"
#include "platform/engine/Engine.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/common/CommonParts.h"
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

// Hides a pop-up; the pop-ups' own close buttons call it.
class PopUpCloser : public Component {
    SKINSHELF_COMPONENT(PopUpCloser)
public:
    void Close() { gameObject()->SetActive(false); }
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
    KeyShortcut::On(ok, {KeyCode::Escape, KeyCode::Return});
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
    KeyShortcut::On(close, {KeyCode::Escape, KeyCode::Return});
    Localized(Child(close->gameObject(), "Label"), "PopUpOk");
    close->onClick.AddListener(SKINSHELF_CALL(SkinSaver, ClosePopUp, saver));
    // "Allow it, then export again": the question is asked again from here.
    auto* access = permission->AddComponent<StorageAccess>();
    Button* ask = kit::AddPopUpButton(permission, "Ask", "Allow…", style::SurfaceRaised);
    Localized(Child(ask->gameObject(), "Label"), "StorageAccessAsk");
    ask->onClick.AddListener("StorageAccess.Ask",
                             [saver = Ref<SkinSaver>(saver), access = Ref<StorageAccess>(access)] {
                                 if (saver) saver->ClosePopUp();
                                 if (access) access->Ask();
                             });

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

    BuildSharePanel(overlay);
}

} // namespace

void AddPreviewActions(PreviewParts& parts) {
    Transform* overlay = parts.overlayCanvas ? parts.overlayCanvas->transform() : parts.canvas->transform();
    BuildStar(parts);
    BuildExport(parts, overlay);
    BuildShare(parts, overlay);
}

} // namespace scenes
