#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

// The preview's navigation: back to the menu, and on to the AR photo mode once the AR SDK says the
// device can run it. When it cannot, an information window offers the store page of the device's
// AR services.
class SkinPreviewSceneManager : public engine::Component {
    SKINSHELF_COMPONENT(SkinPreviewSceneManager)
public:
    // The setting that holds the store page of the AR services, and its value when unset.
    static constexpr const char* kStoreUrlKey = "ArServicesStoreUrl";
    static constexpr const char* kDefaultStoreUrl =
        "https://play.google.com/store/apps/details?id=com.google.ar.core";

    // The information window shown when AR cannot start.
    engine::Ref<engine::GameObject> _playServicesWindow;

    // "Go back", then the loading scene that leads to the menu, in the background.
    void Back();
    // Starts the availability check, then reports "Go to AR button press" (also when the check
    // could not start: the window shows instead).
    void GoToAr();
    // Opens the store page of the AR services; the app stays where it is.
    void GoToPlayerServices();
    void Close();

    // Waits for the check and acts on its status.
    engine::Routine CheckCompatibility();

private:
    void OnStatus(int status);
};
