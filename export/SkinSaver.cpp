/*
 * Exports a skin as the custom skin file in the game's folder on shared storage, asking for the
 * write permission on the way. SaveSkinToGallery and AllowAndExport both take the picture first
 * and then either call Export directly or go through AskThenExport, whose coroutine exports after
 * the answer. Export finds the volume, writes the PNG and starts the waiting and success pop-ups.
 * It lets unexplained failures escape, so each caller has to catch them and show _minecraftPopUp.
 */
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

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

void SkinSaver::SaveSkinToGallery() {
    AnalyticsEventSender::_instance->SendEvent("Export to mcpe");
    try {
        auto& permissions = services::Permissions::Instance();
        if (!permissions.HasUserAuthorizedPermission(kPermission)) {
            // The count read before raising decides: 0 to 3 ask the system, and 4 or more show the
            // pop-up and stop there. The raised count is saved before either path goes on, so an
            // attempt counts whatever the answer.
            int count = engine::PlayerPrefs::GetInt(kCountKey, 0);
            bool ask = count < 4;
            if (!ask) _permissionPopUp->SetActive(true);
            // Stops at the largest count instead of overflowing (the count only matters below 4).
            engine::PlayerPrefs::SetInt(kCountKey,
                                        count < std::numeric_limits<int>::max() ? count + 1 : count);
            engine::PlayerPrefs::Save();
            if (!ask) return;
            // The export goes on once the user has answered: allowed, the skin is written.
            AskThenExport(SkinToExport());
            return;
        }
        Export(SkinToExport());
    } catch (const std::exception&) {
        _minecraftPopUp->SetActive(true);
    }
}

void SkinSaver::AllowAndExport() {
    ClosePopUp();
    try {
        auto skin = SkinToExport();
        if (services::Permissions::Instance().HasUserAuthorizedPermission(kPermission))
            Export(skin);
        else
            AskThenExport(std::move(skin));
    } catch (const std::exception&) {
        _minecraftPopUp->SetActive(true);
    }
}

std::shared_ptr<engine::Texture2D> SkinSaver::SkinToExport() {
    // The _skin hook is asked first, and SelectorSkin::_instance is used only when no hook is set.
    // A null picture becomes an exception, so the code after this can use the texture without
    // testing it.
    auto texture = _skin ? _skin() : SkinSelector::_instance->SelectedSkinImage();
    if (!texture) throw std::runtime_error("there is no skin on display");
    return texture;
}

void SkinSaver::AskThenExport(std::shared_ptr<engine::Texture2D> skin) {
    // The request is made before the wait starts, because the wait ends as soon as the permission
    // is not among the pending requests.
    services::Permissions::Instance().RequestUserPermission(kPermission);
    // A wait left from an earlier press is stopped, so one answer does not lead to several
    // exports.
    StopCoroutine("ExportWhenAnswered");
    StartCoroutine(ExportWhenAnswered(std::move(skin)), "ExportWhenAnswered");
}

engine::Routine SkinSaver::ExportWhenAnswered(std::shared_ptr<engine::Texture2D> skin) {
    // Waits for the request to leave the pending list, which tells that it was answered but not
    // how.
    co_await engine::WaitUntil{[] {
        const auto& pending = services::Permissions::Instance().PendingRequests();
        return std::find(pending.begin(), pending.end(), kPermission) == pending.end();
    }};
    // The callers' catch blocks no longer cover code that runs after the wait, so the coroutine
    // needs its own.
    try {
        // Refused: the storage refuses the write, and the failure shows.
        Export(skin);
    } catch (const std::exception&) {
        _minecraftPopUp->SetActive(true);
    }
}

void SkinSaver::Export(const std::shared_ptr<engine::Texture2D>& texture) {
    std::string message =
        LocalizationManager::_instance->GetLocalizedValue("SaveToMinecraftWait").value_or("");
    std::string dir = GetAndroidExternalFilesDir();
    if (dir.empty()) {
        _minecraftPopUp->SetActive(true);
        return;
    }
    // The volume root is whatever precedes "/Android": "/storage/1234-5678/Android/data/x/files"
    // gives "/storage/1234-5678", and kSkinFile, which starts with a slash, is appended to it.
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
        // A cause that SaveFailure cannot name goes on to the caller, which shows _minecraftPopUp.
        // The others are reported here with a way to retry.
        if (SaveFailure::CauseOf(e) == SaveCause::Other) throw;
        // The retry may run after the component is gone, so it holds a Ref and tests it. It also
        // keeps the texture, so the same picture is written again, and catches exceptions itself
        // because it runs outside the callers' try blocks.
        SaveFailure::Report("SaveFailedExport", e, [self = engine::Ref<SkinSaver>(this), texture] {
            if (!self) return;
            try {
                self->Export(texture);
            } catch (const std::exception&) {
                self->_minecraftPopUp->SetActive(true);
            }
        });
        return;
    }

    // The waiting pop-up is given 1.0 second and NextPopUp waits 1.2, so the success message comes
    // after it. Both start only once the file has been written.
    WaitPopUpHandler::_instance->ActivateWithTimer(message, 1.0f);
    StartCoroutine(NextPopUp(), "NextPopUp");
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
            // Emulated is tested first, so a volume that reports both kinds does not count as a
            // card. Volumes that are neither are ignored, and of several of one kind the last is
            // kept.
            if (emulated)
                emulatedDir = dir;
            else if (removable)
                cardDir = dir;
        }
        if (cardDir) return *cardDir;
        if (!emulatedDir) throw std::runtime_error("no emulated storage");
        return *emulatedDir;
    } catch (const std::exception&) {
        // Export takes the empty string as the sign of failure and shows _minecraftPopUp without
        // trying to write.
        return {};
    }
}

engine::Routine SkinSaver::NextPopUp() {
    co_await engine::WaitForSeconds{1.2};
    _installCompleted->SetActive(true);
}
