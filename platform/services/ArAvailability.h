#pragma once
#include "platform/engine/Task.h"

#include <optional>

namespace services {

// The AR SDK's device availability check. The task completes with one of the SDK's statuses:
//   0 unknown (the check failed with an error), 1 unknown (still checking), 2 unknown (timed out),
//   100 the device cannot run AR, 201 supported but the AR services are not installed,
//   202 supported, services installed but too old, 203 supported and installed.
// An error of the check completes the task with 0; starting a check that cannot run at all throws.
class ArAvailability {
public:
    static constexpr int UnknownError = 0;
    static constexpr int UnknownChecking = 1;
    static constexpr int UnknownTimedOut = 2;
    static constexpr int Unsupported = 100;
    static constexpr int SupportedNotInstalled = 201;
    static constexpr int SupportedApkTooOld = 202;
    static constexpr int SupportedInstalled = 203;

    virtual ~ArAvailability() = default;
    virtual engine::Task<int> CheckAvailability() = 0;

    // The process-wide check; the desktop form until the program installs another.
    static ArAvailability& Instance();
    static void SetInstance(ArAvailability* availability);
};

// The desktop form: the simulated AR world always runs, so it answers 203 unless told otherwise:
// by the status given when it is made (the command line's choice, not stored), else by the
// setting "ArAvailabilityStatus", so a user or a test can try the other answers. The answer is
// ready at once.
class DesktopArAvailability : public ArAvailability {
public:
    static constexpr const char* kStatusKey = "ArAvailabilityStatus";

    explicit DesktopArAvailability(std::optional<int> status = std::nullopt) : _status(status) {}
    engine::Task<int> CheckAvailability() override;

private:
    std::optional<int> _status;
};

} // namespace services
