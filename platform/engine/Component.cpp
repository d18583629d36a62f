/*
 * Forwards a component's calls to its object and to the current engine, passing itself as the
 * owner so the engine can find its routines and delayed calls again. It also sends OnEnable and
 * OnDisable when the enabled flag changes.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject->transform();
}
RectTransform* Component::rectTransform() const {
    return _gameObject->rectTransform();
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && !_gameObject->IsBeingDestroyed() && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake only the flag changes; Engine::WakeComponent reads it later and sends OnEnable
    // itself.
    if (!_awoken || !_gameObject->activeInHierarchy()) return;
    // _enableNotified pairs the two steps, so OnDisable is sent only after an OnEnable.
    if (enabled && !_enableNotified) {
        _enableNotified = true;
        Engine::Guard(this, "OnEnable", [this] { OnEnable(); });
    } else if (!enabled && _enableNotified) {
        _enableNotified = false;
        Engine::Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::StartCoroutine(Routine routine, std::string name) {
    Engine::Current().StartRoutine(this, std::move(routine), std::move(name));
}
void Component::StopCoroutine(const std::string& name) {
    Engine::Current().StopRoutines(this, &name);
}
// An empty name counts routines of any name, whereas StopCoroutine with an empty name stops only
// the unnamed ones.
int Component::RunningCoroutines(const std::string& name) const {
    return Engine::Current().CountRoutines(this, name.empty() ? nullptr : &name);
}

void Component::Invoke(std::function<void()> call, float seconds, std::string name) {
    Engine::Current().AddInvoke(this, std::move(call), seconds, std::move(name));
}
void Component::CancelInvoke(const std::string& name) {
    Engine::Current().CancelInvokes(this, name.empty() ? nullptr : &name);
}

} // namespace engine
