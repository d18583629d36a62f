/*
 * Turns the chosen skin picture into a named PNG through the gallery service and tells the user
 * the outcome. SaveSkinFile gathers the picture, name and arm model from the optional hooks, then
 * hands them over with a callback that sorts the later result. An exception on the way there ends
 * in the same Failed toast as an error the gallery reports.
 */
#include "export/SkinFileSaver.h"

#include "app/LocalizationManager.h"
#include "catalogue/SkinSelector.h"
#include "export/SkinPack.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/services/Gallery.h"
#include "platform/services/Toast.h"

#include <stdexcept>

// The title is tested with CleanName first because FolderName never returns an empty string: it
// would name an untitled skin "Skin pack" instead of "Skin".
std::string SkinFileSaver::FileName(const std::string& title, bool slim) {
    std::string name = SkinPack::CleanName(title).empty() ? "Skin" : SkinPack::FolderName(title);
    return name + (slim ? " (slim).png" : " (classic).png");
}

namespace {

void Failed(const std::string& why) {
    engine::Debug::LogWarning("Save as PNG: " + why);
    services::Toast::Instance().Show(
        LocalizationManager::TextOr("SkinFileFailed", "The skin could not be saved:") + " " + why);
}

} // namespace

void SkinFileSaver::SaveSkinFile() {
    try {
        std::shared_ptr<engine::Texture2D> texture =
            _picture ? _picture()
                     : (SkinSelector::_instance ? SkinSelector::_instance->SelectedSkinImage() : nullptr);
        if (!texture) throw std::runtime_error("there is no skin on show");
        std::string name = FileName(_title ? _title() : "", _slim && _slim());
        using services::Gallery;
        // The callback holds its own copies of _askWhere and the texture instead of this, so it
        // does not depend on the component still existing when the result arrives.
        Gallery::Instance().SaveImageAs(
            *texture, kAlbum, name, LocalizationManager::TextOr("ViewSkinFile", "Save as PNG…"),
            [askWhere = _askWhere, texture](const Gallery::SaveAsResult& result) {
                if (result.unasked && askWhere) {
                    askWhere(*result.unasked, texture);
                } else if (result.path) {
                    engine::Debug::Log("Save as PNG: " + result.path->string());
                    services::Toast::Instance().Show(
                        LocalizationManager::TextOr("SkinFileSaved", "Skin saved:") + " " +
                        result.path->string());
                } else if (!result.error.empty()) {
                    Failed(result.error);
                }
                // Otherwise the user closed the dialog: nothing to say.
            },
            _askWhere ? Gallery::NoDialog::ToCaller : Gallery::NoDialog::IntoAlbum);
    } catch (const std::exception& e) {
        Failed(e.what());
    }
}
