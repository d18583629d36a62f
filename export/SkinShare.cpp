#include "export/SkinShare.h"

#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/WaitPopUpHandler.h"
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

    auto texture = SkinSelector::_instance->SelectedSkinImage();
    const std::string fileTitle = SharedFileTitle();
    std::string destination = engine::Application::PersistentDataPath() + "/" + fileTitle + ".png";
    // The title comes from the catalogue: never let it lead the file out of the data folder.
    if (!IsSafeTitle(fileTitle))
        throw engine::FileError("cannot write " + destination + ": the skin's title is not a file name",
                                destination);
    if (!texture) throw std::runtime_error("there is no skin on display");
    engine::File::WriteAllBytes(destination, texture->EncodeToPNG());
    StartCoroutine(ShareScreenshot(destination, ShareText()), "ShareScreenshot");
}

std::string SkinShare::SharedFileTitle() {
    const auto& own = SkinSelector::_instance->ShownOwnSkin();
    if (!own) return SkinSelector::_instance->SelectedSkin().title;
    // An own skin's file carries its number, so it never replaces a catalogue skin's shared file
    // (named after the title alone) or another own skin's of the same name, nor the own skins'
    // previews (named after the number alone).
    std::string name;
    for (char c : own->name)
        name += (c == '/' || c == '\0') ? '_' : c;
    if (name.empty()) return SkinSelector::OwnSkinTitle(own->id, name);
    return name + " (" + std::to_string(own->id) + ")";
}

std::string SkinShare::ShareText() {
    const LocalizationManager& localization = *LocalizationManager::_instance;
    // The text names the skin on display, in the display language; a catalogue skin's file keeps
    // `title`.
    const std::string shown = SkinSelector::_instance->ShownTitle();
    std::string text = localization.GetLocalizedValue("SkinShareTitledText").value_or("");
    size_t at = text.find("{0}");
    if (at == std::string::npos || shown.empty())
        return localization.GetLocalizedValue("SkinShareText").value_or("");
    return text.replace(at, 3, shown);
}

engine::Routine SkinShare::ShareScreenshot(std::string destination, std::string text) {
    co_await engine::WaitForSeconds{1.0};
    while (!engine::File::Exists(destination))
        co_await engine::WaitForSecondsRealtime{0.05};
    services::ShareRequest().AddFile(destination).SetText(text).Share();
}
