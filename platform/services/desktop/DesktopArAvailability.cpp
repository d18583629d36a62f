/*
 * Answers at once with the status given at construction, else the stored setting, else
 * SupportedInstalled, as a completed task.
 */
#include "platform/services/desktop/DesktopArAvailability.h"

#include "platform/settings/PlayerPrefs.h"

namespace services {

engine::Task<int> DesktopArAvailability::CheckAvailability() {
    if (_status) return engine::Task<int>::FromResult(*_status);
    return engine::Task<int>::FromResult(engine::PlayerPrefs::GetInt(kStatusKey, SupportedInstalled));
}

} // namespace services
