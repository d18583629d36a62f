#include "platform/services/desktop/FileAnalyticsClient.h"

#include <ctime>
#include <fstream>

namespace services {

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
