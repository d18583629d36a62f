/*
 * Keeps one process-wide Permissions pointer without owning it, so the installed object must
 * outlive its use; Instance throws until SetInstance supplies one.
 */
#include "platform/services/Permissions.h"

#include "platform/services/ServiceInstance.h"

namespace services {

namespace {
ServiceInstance<Permissions>& Installed() {
    static ServiceInstance<Permissions> slot("Permissions");
    return slot;
}
} // namespace

Permissions& Permissions::Instance() {
    return Installed().Get();
}

void Permissions::SetInstance(Permissions* permissions) {
    Installed().Set(permissions);
}

} // namespace services
