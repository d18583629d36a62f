#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace services {

// Reports named events (no parameters, no user data). Every client remembers what it was given,
// so tests and scripted runs can say "this event was reported".
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    // Fire and forget: returns at once and never throws to the caller.
    void ReportEvent(const std::string& name);
    const std::vector<std::string>& Reported() const { return _reported; }
    bool WasReported(const std::string& name) const;
    void ClearReported() { _reported.clear(); }

    // The process-wide client; a recording one until the program installs another.
    static AnalyticsClient& Instance();
    static void SetInstance(AnalyticsClient* client);

protected:
    virtual void Deliver(const std::string& name) = 0;

private:
    std::vector<std::string> _reported;
};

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
