#include "export/SkinShare.h"

#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/WaitPopUpHandler.h"
#include "catalogue/DisplayTitle.h"
#include "catalogue/SkinSelector.h"
#include "platform/assets/File.h"
#include "platform/assets/FileError.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/services/ShareSheet.h"

#include <stdexcept>

bool SkinShare::IsSafeTitle(const std::string& title) {
    return !title.empty() && title != "." && title != ".." && title.find('/') == std::string::npos &&
           title.find('\0') == std::string::npos;
}

void SkinShare::Share() {
    AnalyticsEventSender::_instance->SendEvent("Skin share");
    std::string message =
        LocalizationManager::_instance->GetLocalizedValue("PictureToShareWait").value_or("");
    WaitPopUpHandler::_instance->ActivateWithTimer(message, 2.0f);

    const Skin& skin = SkinSelector::_instance->SelectedSkin();
    auto texture = SkinSelector::_instance->SelectedSkinImage();
    std::string destination = engine::Application::PersistentDataPath() + "/" + skin.title + ".png";
    // The title comes from the catalogue: never let it lead the file out of the data folder.
    if (!IsSafeTitle(skin.title))
        throw engine::FileError("cannot write " + destination + ": the skin's title is not a file name",
                                destination);
    if (!texture) throw std::runtime_error("there is no skin on display");
    engine::File::WriteAllBytes(destination, texture->EncodeToPNG());
    StartCoroutine(ShareScreenshot(destination, ShareText()), "ShareScreenshot");
}

std::string SkinShare::ShareText() {
    const LocalizationManager& localization = *LocalizationManager::_instance;
    // The text names the skin on display, in the display language; the file keeps `title`.
    const Skin* shown = SkinSelector::_instance->ShownSkin();
    std::string text = shown ? localization.GetLocalizedValue("SkinShareTitledText").value_or("") : "";
    size_t at = text.find("{0}");
    if (at == std::string::npos || DisplayTitle(*shown).empty())
        return localization.GetLocalizedValue("SkinShareText").value_or("");
    return text.replace(at, 3, DisplayTitle(*shown));
}

engine::Routine SkinShare::ShareScreenshot(std::string destination, std::string text) {
    co_await engine::WaitForSeconds{1.0};
    while (!engine::File::Exists(destination))
        co_await engine::WaitForSecondsRealtime{0.05};
    services::ShareRequest().AddFile(destination).SetText(text).Share();
}
