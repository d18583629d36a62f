/*
 * Each Update takes a pending trigger, advances the state's clock through as many finished
 * one-shot clips as the step covers, writes a pose and then calls the clip events it passed.
 * SwitchTo is the single path into a state: triggers, Play, exits and SetController go through it,
 * and it resets the clock and the hold. The current state is kept by name and looked up in the
 * shared controller. WritePose remembers each property's value before its first write, and
 * SwitchTo uses those values to undo what the next clip does not drive.
 */
#include "platform/scene3d/Animator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// A handful of one-shot clips can end within one long frame; more is a content loop.
constexpr int kMaxStateChangesPerUpdate = 8;
} // namespace

// The name is cleared before SwitchTo, so the old name is not looked up in the new controller. If
// the default state is not found, the name stays empty. Speed, listeners and remembered values
// carry over.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _triggers.clear();
    _stateName.clear();
    _time = 0;
    _holding = false;
    if (_controller)
        if (const auto* first = _controller->FindState(_controller->defaultState())) SwitchTo(*first);
}

void Animator::SetTrigger(const std::string& name) {
    // Setting a pending trigger again keeps its first place in the queue.
    if (!IsTriggerSet(name)) _triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) {
    _triggers.erase(std::remove(_triggers.begin(), _triggers.end(), name), _triggers.end());
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

// Also throws when there is no controller. Pending triggers stay queued, so the next Update tries
// them against the state chosen here.
void Animator::Play(const std::string& stateName) {
    const auto* state = _controller ? _controller->FindState(stateName) : nullptr;
    if (!state)
        throw std::invalid_argument("Animator on " + gameObject()->name() + ": no state \"" + stateName +
                                    "\"");
    SwitchTo(*state);
}

const AnimatorController::State* Animator::CurrentState() const {
    return _controller ? _controller->FindState(_stateName) : nullptr;
}

void Animator::SwitchTo(const AnimatorController::State& next) {
    // Must be read before _stateName changes, as the lookup goes by that name.
    const auto* previous = CurrentState();
    if (previous && previous->clip) {
        for (const auto& b : previous->clip->bindings()) {
            // The next clip drives this property too, so it is not reset in between. A restart of
            // the same state therefore restores nothing.
            if (next.clip && next.clip->Animates(b.path, b.property)) continue;
            Transform* t = Resolve(b.path);
            if (!t) continue;
            auto it = _defaults.find({t->gameObject(), b.property});
            if (it != _defaults.end() && it->second.object == t->gameObject())
                Write(*t, b.property, it->second.value);
        }
    }
    _stateName = next.name;
    _time = 0;
    _holding = false;
}

void Animator::ConsumeTriggers() {
    // Taking the whole list first drops the triggers that are not used; one set later, say by an
    // event listener, waits for the next Update.
    auto triggers = std::move(_triggers);
    _triggers.clear();
    for (const auto& trigger : triggers) {
        if (const auto* target = _controller->Resolve(_stateName, trigger)) {
            SwitchTo(*target);
            return;
        }
    }
}

void Animator::Update() {
    if (!_controller) return;
    ConsumeTriggers();
    const auto* state = CurrentState();
    if (!state) return;

    std::vector<std::pair<double, std::string>> events;
    double step = Time::DeltaTime() * static_cast<double>(_speed) * state->speed;
    // Written as a negation so that NaN becomes 0 as well as negative steps.
    if (!(step > 0)) step = 0;
    // Each round plays one state. With a one-shot clip of length 1, a time of 0.9 and a step of
    // 0.3, the clip ends and 0.2 is left for the exit state's round.
    for (int changes = 0; state && state->clip && !_holding; ++changes) {
        const AnimationClip& clip = *state->clip;
        double from = _time, to = _time + step;
        double length = clip.length();
        bool reachesEnd = !clip.loop() && to >= length;
        CollectEvents(clip, from, reachesEnd ? length : to, reachesEnd, events);
        if (!reachesEnd) {
            _time = to;
            break;
        }
        const auto* exit = _controller->ExitOf(*state);
        // The cap also stops zero-length clips that exit to each other, which would use up no time
        // and loop forever. Holding lasts until a state is entered again.
        if (!exit || changes >= kMaxStateChangesPerUpdate) {
            _time = length;
            _holding = true;
            break;
        }
        // Has to precede SwitchTo: written afterwards, the old clip's end values would stay on
        // properties the next clip does not drive.
        WritePose(clip, static_cast<float>(length));
        step = to - length;
        SwitchTo(*exit);
        state = exit;
    }
    // A state without a clip only counts time, including what is left over when a one-shot exits
    // into it.
    if (state && !state->clip) _time += step;

    if (state && state->clip) {
        const AnimationClip& clip = *state->clip;
        double t = _time;
        // _time runs on across passes: 4.5 in a clip of length 2 shows the pose at 0.5.
        if (clip.loop()) t = std::fmod(t, static_cast<double>(clip.length()));
        WritePose(clip, static_cast<float>(t));
    }
    // Listeners run last and see the finished pose. The list is local, so a listener that calls
    // Play does not change which events fire; names without a listener are skipped.
    for (const auto& [when, name] : events) {
        auto it = _clipEvents.find(name);
        if (it != _clipEvents.end()) it->second.Invoke();
    }
}

void Animator::CollectEvents(const AnimationClip& clip, double from, double to, bool reachesEnd,
                             std::vector<std::pair<double, std::string>>& out) const {
    std::vector<std::pair<double, std::string>> found;
    double length = clip.length();
    for (const auto& e : clip.events()) {
        // The window includes `from` and excludes `to`, so an event exactly at `to` waits for the
        // next window and fires once. With length 2, an event at 0.5 and a window of 3 to 5, k is
        // 2 and the event is due at 4.5.
        if (clip.loop()) {
            // Passes k = 0, 1, ...: the event is due at k * length + e.time.
            double k = std::max(0.0, std::ceil((from - e.time) / length));
            for (double at = k * length + e.time; at < to; at += length)
                if (at >= from) found.emplace_back(at, e.name);
        } else if (e.time >= from && (e.time < to || (reachesEnd && e.time <= length))) {
            found.emplace_back(e.time, e.name);
        }
    }
    // Sorted per clip and then appended, because times of different clips are not comparable. Ties
    // keep the clip's own order.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    out.insert(out.end(), found.begin(), found.end());
}

Transform* Animator::Resolve(const std::string& path) const {
    return path.empty() ? transform() : transform()->Find(path);
}

void Animator::WritePose(const AnimationClip& clip, float clipTime) {
    for (const auto& b : clip.bindings()) {
        Transform* t = Resolve(b.path);
        if (!t) continue;
        std::pair<const GameObject*, ClipProperty> key{t->gameObject(), b.property};
        // The key is a bare address that a later object can reuse, so the stored Ref must match
        // too; otherwise the value is captured afresh.
        auto it = _defaults.find(key);
        if (it == _defaults.end() || it->second.object != t->gameObject())
            _defaults[key] = {t->gameObject(), b.property, Read(*t, b.property)};
        Write(*t, b.property, b.curve.Evaluate(clipTime));
    }
}

// The remembered angles count only while the rotation is still the one written with them; once
// other code turns the transform, they are derived from its rotation.
Vector3 Animator::EulerOf(Transform& t) const {
    auto it = _eulerHints.find(&t);
    if (it != _eulerHints.end() && it->second.written == t.localRotation()) return it->second.euler;
    return t.localEulerAngles();
}

float Animator::Read(Transform& t, ClipProperty property) const {
    switch (property) {
    case ClipProperty::LocalPositionX:
        return t.localPosition().x;
    case ClipProperty::LocalPositionY:
        return t.localPosition().y;
    case ClipProperty::LocalPositionZ:
        return t.localPosition().z;
    case ClipProperty::LocalEulerAnglesX:
        return EulerOf(t).x;
    case ClipProperty::LocalEulerAnglesY:
        return EulerOf(t).y;
    case ClipProperty::LocalEulerAnglesZ:
        return EulerOf(t).z;
    case ClipProperty::LocalScaleX:
        return t.localScale().x;
    case ClipProperty::LocalScaleY:
        return t.localScale().y;
    case ClipProperty::LocalScaleZ:
        return t.localScale().z;
    }
    return 0;
}

void Animator::Write(Transform& t, ClipProperty property, float value) {
    // Relies on the X, Y and Z enumerators being consecutive: Z minus X gives 2, the index of z.
    auto index = [](ClipProperty p, ClipProperty first) {
        return static_cast<int>(p) - static_cast<int>(first);
    };
    switch (property) {
    case ClipProperty::LocalPositionX:
    case ClipProperty::LocalPositionY:
    case ClipProperty::LocalPositionZ: {
        Vector3 p = t.localPosition();
        p[index(property, ClipProperty::LocalPositionX)] = value;
        t.SetLocalPosition(p);
        break;
    }
    case ClipProperty::LocalEulerAnglesX:
    case ClipProperty::LocalEulerAnglesY:
    case ClipProperty::LocalEulerAnglesZ: {
        Vector3 e = EulerOf(t);
        e[index(property, ClipProperty::LocalEulerAnglesX)] = value;
        t.SetLocalEulerAngles(e);
        // The rotation is read back after the set, so EulerOf later compares against exactly what
        // the transform holds.
        _eulerHints[&t] = {t.localRotation(), e};
        break;
    }
    case ClipProperty::LocalScaleX:
    case ClipProperty::LocalScaleY:
    case ClipProperty::LocalScaleZ: {
        Vector3 s = t.localScale();
        s[index(property, ClipProperty::LocalScaleX)] = value;
        t.SetLocalScale(s);
        break;
    }
    }
}

} // namespace engine
