#pragma once
// The shared graph of animation states and the triggers that move between them.
#include "platform/scene3d/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The graph an Animator plays: named states, each showing a clip, and transitions that named
// triggers start. Shared data: many animators can play one controller.
//
// A state whose clip does not loop leaves, when the clip ends, for its exit state (the default
// state unless set); the default state itself, or a state whose exit state is itself, holds the
// clip's last pose instead. A state without a clip shows nothing and never ends.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::string exitState; // "" = the default state
        float speed = 1;
    };
    struct Transition {
        std::string from; // "" = any state
        std::string trigger;
        std::string to;
    };

    // The first state added is the default. Duplicate names are std::invalid_argument.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, std::string exitState = {},
                  float speed = 1);
    // Both states must exist already (std::invalid_argument otherwise).
    void AddTransition(const std::string& from, std::string trigger, const std::string& to);
    void AddAnyStateTransition(std::string trigger, const std::string& to);

    const std::string& defaultState() const { return _defaultState; }
    const State* FindState(const std::string& name) const;
    const std::vector<State>& states() const { return _states; }
    const std::vector<Transition>& transitions() const { return _transitions; }
    // Where `trigger` leads from `current`: any-state transitions first, then those of `current`,
    // each in the order added; nullptr when none.
    const State* Resolve(const std::string& current, const std::string& trigger) const;
    // The state a finished one-shot clip of `state` leaves for, or nullptr when it holds.
    const State* ExitOf(const State& state) const;

private:
    const State& Require(const std::string& name, const char* role) const;

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::string _defaultState;
};

} // namespace engine
