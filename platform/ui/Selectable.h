#pragma once
// The base of controls: interactable flag and state tint.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace engine {

// The base of controls (buttons, input fields): an interactable flag and a colour tint of a
// target graphic that shows the normal, pressed and disabled states. The tint multiplies the
// graphic's own colour, so code that colours the graphic keeps its colour.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::White();
        // Under the mouse: a shade darker, so a pointer over a control shows it can be pressed.
        Color highlightedColor{0.9f, 0.9f, 0.9f, 1};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable, active and enabled, and not inside a non-interactable canvas group.
    bool IsInteractableNow() const;

    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors);

    bool isPressed() const { return _pressed; }
    bool isHovered() const { return _hovered; }
    // Whether Tab stops at this control (true for buttons and fields; lists turn it off for
    // controls that only scroll).
    bool navigable() const { return _navigable; }
    void SetNavigable(bool value) { _navigable = value; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }

protected:
    void ApplyTint();

private:
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _targetChosen = false;
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _navigable = true;
};

} // namespace engine
