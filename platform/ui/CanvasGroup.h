#pragma once
// Fades, blocks or disables an interface subtree at once.
#include "platform/engine/Component.h"

namespace engine {

class GameObject;

// Fades, blocks or disables a whole subtree of the interface at once.
class CanvasGroup : public Component {
    SKINSHELF_COMPONENT(CanvasGroup)
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    // Controls below a non-interactable group do not react.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Graphics below a group that does not block raycasts are never hit.
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // The combined values of the enabled groups on `object` and above it.
    static float AlphaFor(const GameObject* object);
    static bool InteractableFor(const GameObject* object);
    static bool BlocksRaycastsFor(const GameObject* object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
