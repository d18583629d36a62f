#include "export/SkinSaver.h"

#include "app/AnalyticsEventSender.h"
#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "app/WaitPopUpHandler.h"
#include "catalogue/SkinSelector.h"
#include "platform/assets/Texture2D.h"
#include "platform/services/Permissions.h"
#include "platform/services/StorageVolumes.h"
#include "platform/settings/PlayerPrefs.h"

#include <limits>
#include <optional>
#include <stdexcept>

void SkinSaver::SaveSkinToGallery() {
    AnalyticsEventSender::_instance->SendEvent("Export to mcpe");
    try {
        auto& permissions = services::Permissions::Instance();
        if (!permissions.HasUserAuthorizedPermission(kPermission)) {
            int count = engine::PlayerPrefs::GetInt(kCountKey, 0);
            // The request is not awaited: the write below runs before the user has answered.
            bool ask = count < 4;
            if (ask)
                permissions.RequestUserPermission(kPermission);
            else
                _permissionPopUp->SetActive(true);
            // Stops at the largest count instead of overflowing (the count only matters below 4).
            engine::PlayerPrefs::SetInt(kCountKey,
                                        count < std::numeric_limits<int>::max() ? count + 1 : count);
            engine::PlayerPrefs::Save();
            if (!ask) return;
        }

        std::string message =
            LocalizationManager::_instance->GetLocalizedValue("SaveToMinecraftWait").value_or("");
        auto texture = _skin ? _skin() : SkinSelector::_instance->SelectedSkinImage();
        if (!texture) throw std::runtime_error("there is no skin on display");

        std::string dir = GetAndroidExternalFilesDir();
        if (dir.empty()) {
            _minecraftPopUp->SetActive(true);
            return;
        }
        auto marker = dir.find("/Android");
        if (marker == std::string::npos)
            throw std::runtime_error("the files folder " + dir + " is not on a volume");
        std::string path = dir.substr(0, marker) + kSkinFile;
        // The game's folders are not created: without them the game is not there. Without the
        // permission the storage refuses the write. A write the disk refuses (full, read-only)
        // says why, with Try again where it helps.
        try {
            services::StorageVolumes::Instance().WriteFile(path, texture->EncodeToPNG());
        } catch (const std::exception& e) {
            if (SaveFailure::CauseOf(e) == SaveCause::Other) throw;
            SaveFailure::Report("SaveFailedExport", e, [self = engine::Ref<SkinSaver>(this)] {
                if (self) self->SaveSkinToGallery();
            });
            return;
        }

        WaitPopUpHandler::_instance->ActivateWithTimer(message, 1.0f);
        StartCoroutine(NextPopUp(), "NextPopUp");
    } catch (const std::exception&) {
        _minecraftPopUp->SetActive(true);
    }
}

void SkinSaver::ClosePopUp() {
    _permissionPopUp->SetActive(false);
}

std::string SkinSaver::GetAndroidExternalFilesDir() {
    try {
        auto& volumes = services::StorageVolumes::Instance();
        std::optional<std::string> emulatedDir, cardDir;
        for (const std::string& dir : volumes.GetExternalFilesDirs()) {
            bool removable = volumes.IsExternalStorageRemovable(dir);
            bool emulated = volumes.IsExternalStorageEmulated(dir);
            if (emulated)
                emulatedDir = dir;
            else if (removable)
                cardDir = dir;
        }
        if (cardDir) return *cardDir;
        if (!emulatedDir) throw std::runtime_error("no emulated storage");
        return *emulatedDir;
    } catch (const std::exception&) {
        return {};
    }
}

engine::Routine SkinSaver::NextPopUp() {
    co_await engine::WaitForSeconds{1.2};
    _installCompleted->SetActive(true);
}
