/*
 * Requests the permission while it is missing and otherwise confirms it with a toast. The toast
 * uses the English default when there is no localization manager or the key is unknown.
 */
#include "app/StorageAccess.h"

#include "app/LocalizationManager.h"
#include "platform/services/Permissions.h"
#include "platform/services/Toast.h"

void StorageAccess::Ask() {
    auto& permissions = services::Permissions::Instance();
    if (!permissions.HasUserAuthorizedPermission(kPermission)) {
        permissions.RequestUserPermission(kPermission);
        // The answer is not awaited here; the next Ask() sees it.
        return;
    }
    std::string text = "Skinshelf may write skins into the game's folder.";
    if (LocalizationManager::_instance)
        text = LocalizationManager::_instance->GetLocalizedValue("StorageAccessAllowed").value_or(text);
    services::Toast::Instance().Show(text);
}
