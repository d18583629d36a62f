// The pop-up that tells the user a save failed, the same in every scene that saves: what was not
// saved and why, "Try again" where it can help, and "OK".
#include "app/SaveFailurePopUp.h"
#include "app/LocalizationUnit.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"

namespace scenes {

using namespace engine;

GameObject* BuildSaveFailurePopUp(Transform* overlayCanvas) {
    GameObject* holder = kit::MakeRect("SaveFailure", overlayCanvas);
    kit::Fill(holder->rectTransform());
    GameObject* window = kit::MakePopUp("SaveFailurePopUp", holder->transform(), "Not saved", "");
    auto* popUp = holder->AddComponent<SaveFailurePopUp>();
    popUp->_window = window;
    popUp->_title = window->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>();
    popUp->_message = window->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();

    Button* again = kit::AddPopUpButton(window, "TryAgain", "Try again");
    again->transform()->Find("Label")->gameObject()->AddComponent<LocalizationUnit>()->_key = "SaveTryAgain";
    KeyShortcut::On(again, {KeyCode::Return});
    again->onClick.AddListener(SKINSHELF_CALL(SaveFailurePopUp, TryAgain, popUp));
    popUp->_tryAgain = again;

    Button* ok = kit::AddPopUpButton(window, "Close", "OK", kit::style::SurfaceRaised);
    ok->transform()->Find("Label")->gameObject()->AddComponent<LocalizationUnit>()->_key = "PopUpOk";
    KeyShortcut::On(ok, {KeyCode::Escape, KeyCode::Return});
    ok->onClick.AddListener(SKINSHELF_CALL(SaveFailurePopUp, Close, popUp));
    popUp->_ok = ok;

    SaveFailure::SetPopUp(popUp);
    return holder;
}

} // namespace scenes
