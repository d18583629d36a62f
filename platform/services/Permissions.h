#pragma once
// The runtime permissions contract. A request returns at once; the answer arrives later.
#include <string>
#include <vector>

namespace services {

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool HasUserAuthorizedPermission(const std::string& permission) = 0;
    virtual void RequestUserPermission(const std::string& permission) = 0;

    // The requests waiting for the user, oldest first (the app's permission dialog shows the
    // first), and the user's answer to one of them.
    virtual const std::vector<std::string>& PendingRequests() const = 0;
    virtual void Answer(const std::string& permission, bool granted) = 0;

    static Permissions& Instance();
    static void SetInstance(Permissions* permissions);
};

} // namespace services
