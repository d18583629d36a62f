#pragma once
// The AR availability contract.
#include "platform/engine/Task.h"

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

    // The process-wide check, as the services installed it.
    static ArAvailability& Instance();
    static void SetInstance(ArAvailability* availability);
};

} // namespace services
