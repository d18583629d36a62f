#include "platform/services/ArAvailability.h"

#include "platform/settings/PlayerPrefs.h"

namespace services {

namespace {
ArAvailability*& Installed() {
    static ArAvailability* a = nullptr;
    return a;
}
} // namespace

ArAvailability& ArAvailability::Instance() {
    if (!Installed()) {
        static DesktopArAvailability fallback;
        return fallback;
    }
    return *Installed();
}

void ArAvailability::SetInstance(ArAvailability* availability) {
    Installed() = availability;
}

engine::Task<int> DesktopArAvailability::CheckAvailability() {
    if (_status) return engine::Task<int>::FromResult(*_status);
    return engine::Task<int>::FromResult(engine::PlayerPrefs::GetInt(kStatusKey, SupportedInstalled));
}

} // namespace services
