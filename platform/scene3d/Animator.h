#pragma once
// The component that plays an animator controller on an object and its descendants.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/AnimatorController.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Plays an AnimatorController on its object and the object's descendants.
//
// Every Update:
//   1. the triggers set since the last Update are consumed in the order they were set: the first
//      that a transition of the current state (or of any state) takes switches to its target,
//      which starts from its beginning (a trigger can restart the current state); the others,
//      and triggers no transition takes, are dropped;
//   2. the state's time advances by Time::DeltaTime() * speed() * the state's speed (a speed of
//      0 or below freezes it); clip events passed on the way fire, each once per pass of the
//      clip: an event at time e fires when the time goes from before e to e or later (an event at
//      0 fires in the first Update of the state);
//   3. a one-shot clip that reaches its end shows its last pose and hands the rest of the time to
//      its exit state (see AnimatorController);
//   4. the curves of the state's clip are written into the transforms their paths name (a path
//      that names no object is skipped); the events collected in 2 fire after that.
// When a state is left, values the old clip animated and the new one does not return to what they
// were before this animator first wrote them.
class Animator : public Component {
    SKINSHELF_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) {
        SetController(std::move(controller));
    }

    // Starts the controller's default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return _controller; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // "" without a controller.
    const std::string& CurrentStateName() const { return _stateName; }
    // Seconds since the current state started (for a looping clip, across its passes).
    double CurrentStateTime() const { return _time; }
    // Switches to a state at once, from its beginning; std::invalid_argument for an unknown name.
    void Play(const std::string& stateName);

    // The operation a clip event of that name calls; listeners added here run when it fires.
    Event<>& OnClipEvent(const std::string& name) { return _clipEvents[name]; }

    void Update() override;

private:
    struct Default {
        Ref<GameObject> object;
        ClipProperty property;
        float value;
    };
    struct EulerHint {
        Quaternion written;
        Vector3 euler;
    };

    const AnimatorController::State* CurrentState() const;
    void SwitchTo(const AnimatorController::State& next);
    void ConsumeTriggers();
    void CollectEvents(const AnimationClip& clip, double from, double to, bool reachesEnd,
                       std::vector<std::pair<double, std::string>>& out) const;
    void WritePose(const AnimationClip& clip, float clipTime);
    Transform* Resolve(const std::string& path) const;
    float Read(Transform& t, ClipProperty property) const;
    void Write(Transform& t, ClipProperty property, float value);
    Vector3 EulerOf(Transform& t) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::string _stateName;
    double _time = 0;
    bool _holding = false;
    float _speed = 1;
    std::vector<std::string> _triggers;
    std::map<std::string, Event<>> _clipEvents;
    std::map<std::pair<const GameObject*, ClipProperty>, Default> _defaults;
    // The euler angles last written to a transform: reading them back from the rotation may give
    // another triple (x past 90 degrees), which would break a curve that drives one axis only.
    std::map<const Transform*, EulerHint> _eulerHints;
};

} // namespace engine
