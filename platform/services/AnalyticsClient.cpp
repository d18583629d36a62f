/*
 * Remembers each event and then passes it to the installed client's Deliver. The client is held in
 * one function-local slot, created on first use, which Instance and SetInstance share.
 */
#include "platform/services/AnalyticsClient.h"

#include "platform/services/ServiceInstance.h"

#include <algorithm>

namespace services {

namespace {
ServiceInstance<AnalyticsClient>& Installed() {
    static ServiceInstance<AnalyticsClient> slot("AnalyticsClient");
    return slot;
}
} // namespace

void AnalyticsClient::ReportEvent(const std::string& name) {
    // Recorded before delivery, so WasReported is true even when Deliver throws.
    _reported.push_back(name);
    try {
        Deliver(name);
    } catch (...) {
        // Reporting never disturbs the feature that reports.
    }
}

bool AnalyticsClient::WasReported(const std::string& name) const {
    return std::find(_reported.begin(), _reported.end(), name) != _reported.end();
}

AnalyticsClient& AnalyticsClient::Instance() {
    return Installed().Get();
}

void AnalyticsClient::SetInstance(AnalyticsClient* client) {
    Installed().Set(client);
}

} // namespace services
