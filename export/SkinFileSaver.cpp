#include "export/SkinFileSaver.h"

#include "app/LocalizationManager.h"
#include "catalogue/SkinSelector.h"
#include "export/SkinPack.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/services/Gallery.h"
#include "platform/services/Toast.h"

#include <stdexcept>

std::string SkinFileSaver::FileName(const std::string& title, bool slim) {
    std::string name = SkinPack::CleanName(title).empty() ? "Skin" : SkinPack::FolderName(title);
    return name + (slim ? " (slim).png" : " (classic).png");
}

std::filesystem::path SkinFileSaver::SaveSkinFile() {
    try {
        std::shared_ptr<engine::Texture2D> texture =
            _picture ? _picture()
                     : (SkinSelector::_instance ? SkinSelector::_instance->SelectedSkinImage() : nullptr);
        if (!texture) throw std::runtime_error("there is no skin on show");
        std::string name = FileName(_title ? _title() : "", _slim && _slim());
        auto path = services::Gallery::Instance().SaveImageToGallery(*texture, kAlbum, name);
        engine::Debug::Log("Save as PNG: " + path.string());
        services::Toast::Instance().Show(LocalizationManager::TextOr("SkinFileSaved", "Skin saved:") + " " +
                                         path.string());
        return path;
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("Save as PNG: ") + e.what());
        services::Toast::Instance().Show(
            LocalizationManager::TextOr("SkinFileFailed", "The skin could not be saved:") + " " + e.what());
        return {};
    }
}
