#pragma once
// A control that calls its click listeners when tapped.
#include "platform/engine/Clickable.h"
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A control that calls its click listeners when tapped (pressed and released over it without a
// drag) while interactable.
class Button : public Selectable, public IPointerClickHandler, public Clickable {
    SKINSHELF_COMPONENT(Button)
public:
    Action onClick;

    // Calls the click listeners when the button is interactable, as a tap does; true if it did.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;

    bool IsInteractable() const override { return IsInteractableNow(); }
    const Action& ClickEvent() const override { return onClick; }
};

} // namespace engine
