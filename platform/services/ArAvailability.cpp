/*
 * Holds the process-wide availability check in one function-local slot, created on first use,
 * through which both SetInstance and Instance go.
 */
#include "platform/services/ArAvailability.h"

#include "platform/services/ServiceInstance.h"

namespace services {

namespace {
ServiceInstance<ArAvailability>& Installed() {
    static ServiceInstance<ArAvailability> slot("ArAvailability");
    return slot;
}
} // namespace

ArAvailability& ArAvailability::Instance() {
    return Installed().Get();
}

void ArAvailability::SetInstance(ArAvailability* availability) {
    Installed().Set(availability);
}

} // namespace services
