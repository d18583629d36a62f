#pragma once
// The analytics contract: named events, reported and remembered.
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

    // The process-wide client, as the services installed it.
    static AnalyticsClient& Instance();
    static void SetInstance(AnalyticsClient* client);

protected:
    virtual void Deliver(const std::string& name) = 0;

private:
    std::vector<std::string> _reported;
};

} // namespace services
