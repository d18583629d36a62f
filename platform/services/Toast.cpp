/*
 * Show stores the text in _shown before it calls the subclass's Present, so Shown() already holds
 * the text while Present runs, and keeps it if Present throws.
 */
#include "platform/services/Toast.h"

#include "platform/engine/Debug.h"
#include "platform/services/ServiceInstance.h"

namespace services {

namespace {
ServiceInstance<Toast>& Installed() {
    static ServiceInstance<Toast> slot("Toast");
    return slot;
}
} // namespace

void Toast::Show(const std::string& text) {
    engine::Debug::Log(text);
    _shown.push_back(text);
    Present(text);
}

Toast& Toast::Instance() {
    return Installed().Get();
}

void Toast::SetInstance(Toast* toast) {
    Installed().Set(toast);
}

} // namespace services
