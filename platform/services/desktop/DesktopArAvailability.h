#pragma once
// The desktop form of the AR availability check.
#include "platform/services/ArAvailability.h"

#include <optional>

namespace services {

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
