#pragma once
// A clip of curves that drive transform values over time.
#include "platform/scene3d/AnimationCurve.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A transform value a curve drives, as the clip names it ("localPosition.x", ...).
enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerAnglesX,
    LocalEulerAnglesY,
    LocalEulerAnglesZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};

// "localPosition.x" -> LocalPositionX, ...; std::invalid_argument for any other name.
ClipProperty ParseClipProperty(std::string_view name);

// Curves that drive the transforms of an animated object and its descendants, plus named events
// at set times.
class AnimationClip {
public:
    struct Binding {
        // A "/"-separated path of names below the animated object ("Body/RightArm"); "" is the
        // animated object itself.
        std::string path;
        ClipProperty property;
        AnimationCurve curve;
    };
    struct TimedEvent {
        float time;
        std::string name;
    };

    // `length` in seconds, greater than 0 (std::invalid_argument otherwise).
    AnimationClip(std::string name, float length, bool loop);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool loop() const { return _loop; }

    // A second curve for the same path and property replaces the first.
    AnimationClip& SetCurve(std::string path, ClipProperty property, AnimationCurve curve);
    AnimationClip& SetCurve(std::string path, std::string_view property, AnimationCurve curve) {
        return SetCurve(std::move(path), ParseClipProperty(property), std::move(curve));
    }
    // Calls the animated object's operation `name` when playback passes `time` (0 to length).
    AnimationClip& AddEvent(float time, std::string name);

    const std::vector<Binding>& bindings() const { return _bindings; }
    const std::vector<TimedEvent>& events() const { return _events; }
    bool Animates(const std::string& path, ClipProperty property) const;

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<Binding> _bindings;
    std::vector<TimedEvent> _events;
};

} // namespace engine
