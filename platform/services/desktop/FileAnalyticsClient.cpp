#include "platform/services/AnalyticsClient.h"

#include <algorithm>
#include <ctime>
#include <fstream>

namespace services {

namespace {
AnalyticsClient*& Installed() {
    static AnalyticsClient* client = nullptr;
    return client;
}
} // namespace

void AnalyticsClient::ReportEvent(const std::string& name) {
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
    if (!Installed()) {
        static RecordingAnalyticsClient fallback;
        return fallback;
    }
    return *Installed();
}

void AnalyticsClient::SetInstance(AnalyticsClient* client) { Installed() = client; }

void FileAnalyticsClient::Deliver(const std::string& name) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::ofstream out(_file, std::ios::app);
    out << stamp << '\t' << name << '\n';
}

} // namespace services
