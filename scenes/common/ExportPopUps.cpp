// The export's pop-ups, the same in the preview and in the editor: storage access needed (with
// "Allow…", which asks again), the skin exported, and the skin not exported.
#include "app/LocalizationUnit.h"
#include "export/SkinSaver.h"
#include "platform/engine/Engine.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"

namespace scenes {

using namespace engine;

namespace {

// Hides a pop-up; its OK button calls it (scripts press it as "PopUpCloser.Close").
class PopUpCloser : public Component {
    SKINSHELF_COMPONENT(PopUpCloser)
public:
    void Close() { gameObject()->SetActive(false); }
};

// Puts the translation key on the child found at `path`. Find's result is used unchecked, so the
// path must name a child the kit really builds, such as "Card/Title" or, on a button, "Label".
void Localized(GameObject* object, const char* path, const char* key) {
    object->transform()->Find(path)->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
}

// Builds the card with its English wording, then attaches the keys for title and message. It adds
// no button, so a caller must supply the way out.
GameObject* InfoPopUp(Transform* overlay, const char* name, const char* titleKey, const char* title,
                      const char* textKey, const char* text) {
    GameObject* popUp = kit::MakePopUp(name, overlay, title, text);
    Localized(popUp, "Card/Title", titleKey);
    Localized(popUp, "Card/Message", textKey);
    return popUp;
}

// Adds the OK button, which Escape and Return also press. It has no listener yet: each caller
// attaches its own, because the permission pop-up closes through the saver and the others through
// PopUpCloser.
Button* OkButton(GameObject* popUp) {
    Button* ok = kit::AddPopUpButton(popUp, "Close", "OK");
    KeyShortcut::On(ok, {KeyCode::Escape, KeyCode::Return});
    Localized(ok->gameObject(), "Label", "PopUpOk");
    return ok;
}

// The closer sits on the pop-up's root, so the object it deactivates is the whole pop-up.
GameObject* ClosingPopUp(Transform* overlay, const char* name, const char* titleKey, const char* title,
                         const char* textKey, const char* text) {
    GameObject* popUp = InfoPopUp(overlay, name, titleKey, title, textKey, text);
    auto* closer = popUp->AddComponent<PopUpCloser>();
    OkButton(popUp)->onClick.AddListener(SKINSHELF_CALL(PopUpCloser, Close, closer));
    return popUp;
}

} // namespace

void BuildExportPopUps(Transform* overlay, SkinSaver* saver) {
    GameObject* permission = InfoPopUp(
        overlay, "PermissionPopUp", "ExportPermissionTitle", "Storage access needed", "ExportPermissionText",
        "Skinshelf may not write to the storage. Allow it, then export again.");
    OkButton(permission)->onClick.AddListener(SKINSHELF_CALL(SkinSaver, ClosePopUp, saver));
    // The question is asked again from here, and the export it interrupted goes on once allowed.
    Button* ask = kit::AddPopUpButton(permission, "Ask", "Allow…", kit::style::SurfaceRaised);
    Localized(ask->gameObject(), "Label", "StorageAccessAsk");
    ask->onClick.AddListener(SKINSHELF_CALL(SkinSaver, AllowAndExport, saver));

    saver->_permissionPopUp = permission;
    saver->_installCompleted =
        ClosingPopUp(overlay, "InstallCompleted", "ExportDoneTitle", "Skin exported", "ExportDoneText",
                     "Start Minecraft and choose the custom skin in the dressing room.");
    saver->_minecraftPopUp = ClosingPopUp(
        overlay, "MinecraftPopUp", "ExportFailedTitle", "Minecraft not found", "ExportFailedText",
        "Install Minecraft (mcpelauncher) and start it once, then export again.");
}

} // namespace scenes
