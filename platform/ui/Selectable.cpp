/*
 * Keeps pressed and hovered flags from pointer events and shows them, with the interactable state,
 * as a tint. Each pointer handler stores its flag and calls ApplyTint, which picks the colour
 * afresh, so no handler needs to know the others' state.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Selectable::Awake() {
    ApplyTint();
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractableNow() const {
    return _interactable && isActiveAndEnabled() && CanvasGroup::InteractableFor(gameObject());
}

// The graphic left behind gets a white tint, which leaves its own colour unchanged. Once a target
// is chosen, even null, ApplyTint no longer looks for one.
void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* old = _targetGraphic.Get(); old && old != graphic) old->SetTint(Color::White());
    _targetGraphic = Ref<Graphic>(graphic);
    _targetChosen = true;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != 0 || !IsInteractableNow()) return;
    _pressed = true;
    ApplyTint();
}

// Releasing has no interactable check, so a press does not stick on a control that was blocked
// meanwhile.
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != 0) return;
    _pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter() {
    _hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit() {
    _hovered = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    _hovered = false;
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(Color::White());
}

// Disabled wins over pressed, and pressed over hovered.
void Selectable::ApplyTint() {
    // A control without a chosen target tints the graphic on its own object.
    if (!_targetChosen && !_targetGraphic) _targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
    Graphic* g = _targetGraphic.Get();
    if (!g) return;
    if (!_interactable || !CanvasGroup::InteractableFor(gameObject()))
        g->SetTint(_colors.disabledColor);
    else if (_pressed)
        g->SetTint(_colors.pressedColor);
    else if (_hovered)
        g->SetTint(_colors.highlightedColor);
    else
        g->SetTint(_colors.normalColor);
}

} // namespace engine
