#include "ar/SharingModule.h"

#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/WaitPopUpHandler.h"
#include "ar/PhotoTaker.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <stdexcept>

void SharingModule::Awake() {
    // Objects of an unloaded scene are gone, so only a module of a loaded scene counts here.
    if (_instance && !_instance->gameObject()->IsBeingDestroyed()) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    UpdateShareButton();
}

void SharingModule::SetPath(const std::string& path) {
    _path = path;
    UpdateShareButton();
}

void SharingModule::Share() {
    std::string message =
        LocalizationManager::_instance->GetLocalizedValue("PictureToShareWait").value_or("");
    AnalyticsEventSender::_instance->SendEvent("Share photo");
    WaitPopUpHandler::_instance->ActivateWithTimer(message, 2.0f);
    auto* photoTaker = engine::FindObjectOfType<PhotoTaker>();
    if (!photoTaker) throw std::runtime_error("SharingModule.Share: the scene has no PhotoTaker");
    photoTaker->Share(_path);
}

void SharingModule::UpdateShareButton() {
    // Before the first photo file there is nothing to share: the button waits for one.
    if (_shareButton) _shareButton->SetInteractable(!_path.empty());
}
