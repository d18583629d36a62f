#pragma once
#include <set>
#include <string>
#include <vector>

namespace services {

// Runtime permissions. A request returns at once; the answer arrives later.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    virtual void RequestUserPermission(const std::string& permission) = 0;

    static Permissions& Instance();
    static void SetInstance(Permissions* permissions);
};

// The desktop form: every permission is granted unless the command line denies it. A request for
// a denied permission waits in a queue for the in-app dialog, whose answer is kept in the
// settings store ("permission.<name>": 1 granted, 0 refused).
class DesktopPermissions : public Permissions {
public:
    explicit DesktopPermissions(std::set<std::string> denied = {}) : _denied(std::move(denied)) {}

    bool HasUserAuthorizedPermission(const std::string& permission) override;
    void RequestUserPermission(const std::string& permission) override;

    // The dialog's side.
    const std::vector<std::string>& PendingRequests() const { return _pending; }
    void Answer(const std::string& permission, bool granted);
    int RequestCount() const { return _requests; }
    void Deny(const std::string& permission) { _denied.insert(permission); }

private:
    std::set<std::string> _denied;
    std::vector<std::string> _pending;
    int _requests = 0;
};

} // namespace services
