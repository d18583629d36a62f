/*
 * Builds a clip from two lists that playback reads: curves, at most one per path and property, and
 * named events kept in time order. Property names given as text go through a linear table search.
 * The setters return the clip itself, so calls can be chained.
 */
#include "platform/scene3d/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
constexpr std::pair<ClipProperty, const char*> kNames[] = {
    {ClipProperty::LocalPositionX, "localPosition.x"},
    {ClipProperty::LocalPositionY, "localPosition.y"},
    {ClipProperty::LocalPositionZ, "localPosition.z"},
    {ClipProperty::LocalEulerAnglesX, "localEulerAngles.x"},
    {ClipProperty::LocalEulerAnglesY, "localEulerAngles.y"},
    {ClipProperty::LocalEulerAnglesZ, "localEulerAngles.z"},
    {ClipProperty::LocalScaleX, "localScale.x"},
    {ClipProperty::LocalScaleY, "localScale.y"},
    {ClipProperty::LocalScaleZ, "localScale.z"},
};
} // namespace

ClipProperty ParseClipProperty(std::string_view name) {
    for (auto& [property, text] : kNames)
        if (name == text) return property;
    throw std::invalid_argument("unknown animated property \"" + std::string(name) + "\"");
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(length), _loop(loop) {
    // The negated test also rejects NaN, for which length > 0 is false. The message uses _name
    // because the parameter has already been moved from.
    if (!(length > 0))
        throw std::invalid_argument("animation clip " + _name + ": the length must be greater than 0");
}

AnimationClip& AnimationClip::SetCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    for (auto& b : _bindings) {
        // A match is replaced in place, so the binding keeps its position in the list.
        if (b.path == path && b.property == property) {
            b.curve = std::move(curve);
            return *this;
        }
    }
    _bindings.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    _events.push_back({time, std::move(name)});
    // Stability keeps events with equal times in the order added: a at 0.5, b at 0.2, then c at
    // 0.5 gives b, a, c.
    std::stable_sort(_events.begin(), _events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });
    return *this;
}

bool AnimationClip::Animates(const std::string& path, ClipProperty property) const {
    return std::any_of(_bindings.begin(), _bindings.end(),
                       [&](const Binding& b) { return b.path == path && b.property == property; });
}

} // namespace engine
