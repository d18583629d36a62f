#pragma once
// The desktop forms of the analytics client: one that appends to a file, one that only records.
#include "platform/services/AnalyticsClient.h"

#include <filesystem>

namespace services {

// Keeps events in memory only (tests).
class RecordingAnalyticsClient : public AnalyticsClient {
protected:
    void Deliver(const std::string&) override {}
};

// The desktop form: each event is appended with its time, one line per event
// ("2026-12-22T23:13:38Z<TAB>App launch"), to a file in the data folder. No network.
class FileAnalyticsClient : public AnalyticsClient {
public:
    explicit FileAnalyticsClient(std::filesystem::path file) : _file(std::move(file)) {}
    const std::filesystem::path& File() const { return _file; }

protected:
    void Deliver(const std::string& name) override;

private:
    std::filesystem::path _file;
};

} // namespace services
