/*
 * Combines the enabled groups on an object and its ancestors, walking up to the root on each call.
 * Alphas multiply, while a single group with a flag off turns that flag off for the result.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Mathf::Clamp01(alpha);
}

namespace {
template <class F> void ForEachGroup(const GameObject* object, F f) {
    // A null object visits no group, so callers return their starting value: 1 or true.
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) f(*g);
}
} // namespace

float CanvasGroup::AlphaFor(const GameObject* object) {
    float a = 1;
    // Nested groups of alpha 0.5 and 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable(); });
    return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts(); });
    return on;
}

} // namespace engine
