#pragma once
// The desktop form of the runtime permissions.
#include "platform/services/Permissions.h"

#include <set>

namespace services {

// Every permission is granted unless the command line denies it. A request for a denied
// permission waits in a queue for the in-app dialog, whose answer is kept in the settings store
// ("permission.<name>": 1 granted, 0 refused).
class DesktopPermissions : public Permissions {
public:
    explicit DesktopPermissions(std::set<std::string> denied = {}) : _denied(std::move(denied)) {}

    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission) override;

    const std::vector<std::string>& PendingRequests() const override { return _pending; }
    void Answer(const std::string& permission, bool granted) override;
    int RequestCount() const { return _requests; }
    void Deny(const std::string& permission) { _denied.insert(permission); }

private:
    std::set<std::string> _denied;
    std::vector<std::string> _pending;
    int _requests = 0;
};

} // namespace services
