/*
 * Calls the click listeners for a click of pointer button 0 while interactable.
 */
#include "platform/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractableNow()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    Press();
}

} // namespace engine
