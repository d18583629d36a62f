/*
 * Grants what is not denied; a denied permission is looked up in the stored answers.
 * RequestUserPermission queues it once, and Answer removes it from the queue and saves the reply,
 * which later checks read.
 */
#include "platform/services/desktop/DesktopPermissions.h"

#include "platform/settings/PlayerPrefs.h"

#include <algorithm>

namespace services {

namespace {
std::string Key(const std::string& permission) {
    return "permission." + permission;
}
} // namespace

bool DesktopPermissions::HasUserAuthorizedPermission(const std::string& permission) {
    if (!_denied.count(permission)) return true;
    // A permission without a stored answer reads as 0 and counts as refused.
    return engine::PlayerPrefs::GetInt(Key(permission), 0) == 1;
}

void DesktopPermissions::RequestUserPermission(const std::string& permission) {
    ++_requests;
    if (HasUserAuthorizedPermission(permission)) return;
    if (std::find(_pending.begin(), _pending.end(), permission) == _pending.end())
        _pending.push_back(permission);
}

void DesktopPermissions::Answer(const std::string& permission, bool granted) {
    _pending.erase(std::remove(_pending.begin(), _pending.end(), permission), _pending.end());
    engine::PlayerPrefs::SetInt(Key(permission), granted ? 1 : 0);
    engine::PlayerPrefs::Save();
}

} // namespace services
