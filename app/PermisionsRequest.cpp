#include "app/PermisionsRequest.h"

#include "app/AnalyticsEventSender.h"
#include "platform/services/Permissions.h"
#include "platform/settings/PlayerPrefs.h"

void PermisionsRequest::Awake() {
    auto& permissions = services::Permissions::Instance();
    if (engine::PlayerPrefs::GetInt("FirstPremission", 0) == 0) {
        if (!permissions.HasUserAuthorizedPermission(kPermission))
            permissions.RequestUserPermission(kPermission);
        engine::PlayerPrefs::SetInt("FirstPremission", 1);
        engine::PlayerPrefs::Save();
    }
    // Runs before the user can answer the request above: a grant in that dialog is reported at the
    // next creation.
    if (permissions.HasUserAuthorizedPermission(kPermission) &&
        engine::PlayerPrefs::GetInt("AllowFiles", 0) == 0) {
        AnalyticsEventSender::_instance->SendEvent("Allow access to files");
        engine::PlayerPrefs::SetInt("AllowFiles", 1);
        engine::PlayerPrefs::Save();
    }
}
