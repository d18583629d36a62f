/*
 * Share passes the request itself to the sheet SetInstance installed last; the slot does not own
 * that sheet, and while it is null Share throws std::logic_error.
 */
#include "platform/services/ShareSheet.h"

#include "platform/services/ServiceInstance.h"

namespace services {

namespace {
ServiceInstance<ShareSheet>& Installed() {
    static ServiceInstance<ShareSheet> slot("ShareSheet");
    return slot;
}
} // namespace

void ShareRequest::Share() const {
    ShareSheet::Instance().Open(*this);
}

ShareSheet& ShareSheet::Instance() {
    return Installed().Get();
}

void ShareSheet::SetInstance(ShareSheet* sheet) {
    Installed().Set(sheet);
}

} // namespace services
