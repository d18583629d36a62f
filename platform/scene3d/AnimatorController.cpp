/*
 * Keeps states and transitions in flat lists linked by name, and scans them to find where a
 * trigger or a finished clip leads. States must be added before the transitions that name them,
 * while an exit state is looked up only on leaving, so it may come later. Returned State pointers
 * point into the vector, so adding a state can invalidate them.
 */
#include "platform/scene3d/AnimatorController.h"

#include <stdexcept>

namespace engine {

void AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                  std::string exitState, float speed) {
    if (FindState(name)) throw std::invalid_argument("animator state \"" + name + "\" exists already");
    // The name is copied here first, because the next line moves it away.
    if (_states.empty()) _defaultState = name;
    _states.push_back({std::move(name), std::move(clip), std::move(exitState), speed});
}

void AnimatorController::AddTransition(const std::string& from, std::string trigger, const std::string& to) {
    Require(from, "source");
    Require(to, "target");
    _transitions.push_back({from, std::move(trigger), to});
}

void AnimatorController::AddAnyStateTransition(std::string trigger, const std::string& to) {
    Require(to, "target");
    // The empty source is what Resolve tests to match any current state.
    _transitions.push_back({{}, std::move(trigger), to});
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : _states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorController::State& AnimatorController::Require(const std::string& name,
                                                             const char* role) const {
    const State* s = FindState(name);
    if (!s)
        throw std::invalid_argument(std::string("animator ") + role + " state \"" + name +
                                    "\" does not exist");
    return *s;
}

const AnimatorController::State* AnimatorController::Resolve(const std::string& current,
                                                             const std::string& trigger) const {
    // A separate first pass lets an any-state transition win even when it was added after one from
    // the current state.
    for (auto& t : _transitions)
        if (t.from.empty() && t.trigger == trigger) return FindState(t.to);
    for (auto& t : _transitions)
        if (!t.from.empty() && t.from == current && t.trigger == trigger) return FindState(t.to);
    return nullptr;
}

const AnimatorController::State* AnimatorController::ExitOf(const State& state) const {
    const State* target = FindState(state.exitState.empty() ? _defaultState : state.exitState);
    // Compares addresses, so `state` must be the stored element, not a copy. An exit name that
    // matches no state also gives nullptr.
    return target == &state ? nullptr : target;
}

} // namespace engine
