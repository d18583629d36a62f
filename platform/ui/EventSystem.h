#pragma once
// Turns the frame's touches into interface events for the objects under them.
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

#include <map>
#include <vector>

namespace engine {

class Graphic;
class Selectable;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    // Position in drawing order within the interface (later is drawn on top).
    int depth = 0;
};

// Turns the frame's touches into interface events (the desktop backends turn the mouse into
// touch 0). It runs in the frame's step 3, after Start and before Update:
//   - a finger that goes down raycasts the interface; the topmost raycast target under it
//     (higher canvas sorting order first, then later in drawing order) is the hit. The selection
//     moves to the nearest select handler above the hit (or to nothing), then the nearest
//     pointer-down handler gets the press and the nearest drag handler is told a drag may follow;
//   - once the finger has moved `dragThreshold` pixels from where it went down, that drag handler
//     gets begin-drag, then drag on every frame the finger moves, and end-drag when it lifts. A
//     component that got begin-drag always gets end-drag, even if its object was hidden or it was
//     switched off meanwhile (a pooled list cell that scrolled away), so no drag stays open.
//     When the drag begins, the object that took the press (a button in the list) gets its
//     pointer-up at once, if it is not the drag handler itself;
//   - a finger that lifts sends pointer-up to the object that took the press (unless a drag gave
//     it already), and a click to the nearest click handler when no drag began and the finger is
//     still over the same handler;
//   - the mouse wheel goes to the nearest scroll handler under the pointer;
//   - the mouse (not a finger) hovering sends pointer-enter and pointer-exit as the topmost
//     handler under it changes;
//   - Tab and Shift+Tab move the selection through the controls that can be reached (see
//     NavigableControls) and show a focus ring around it; Return or Space press a button that
//     has the keyboard focus; a press with the pointer hides the ring again;
//   - a key nothing else used presses the topmost reachable button whose KeyShortcut takes it;
//   - last, the selected object gets its per-frame update (an input field's typing).
// Each handler call is guarded: an error is logged and the frame goes on.
class EventSystem : public EngineSystem {
public:
    // Adds the event system to the engine (once; later calls return the same one).
    static EventSystem* Install(Engine& engine);
    // The running engine's event system, or nullptr.
    static EventSystem* Current();

    void Dispatch() override;
    void OnSceneChanged() override;

    int dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }

    // Every raycast target under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost raycast target under the point, or nullptr.
    GameObject* Raycast(Vector2 screenPoint) const;
    // Whether the finger's current position is over a raycast target; false for a finger that is
    // not on the screen.
    bool IsPointerOverGameObject(int fingerId = 0) const;

    GameObject* currentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object (IDeselectHandler), then selects the new one (ISelectHandler).
    void SetSelectedGameObject(GameObject* object);

    // Keyboard focus. The ring shows while the keyboard moved the focus last.
    bool focusVisible() const { return _focusVisible; }
    // Moves the focus to the next (or previous) reachable control, wrapping around; false when
    // none can take it.
    bool MoveFocus(bool forward);
    // The controls Tab stops at, in reading order (top to bottom, then left to right): active,
    // interactable, navigable, and not covered by anything at their centre, so the controls of an
    // open dialog are reachable and the ones behind it are not.
    std::vector<Selectable*> NavigableControls() const;
    // Whether the key was used by the focused control this frame (Return or Space pressing a
    // button, any key while a text field is being edited): scene shortcuts leave it alone.
    bool KeyUsed(KeyCode key) const;
    // A text field is being edited: typing belongs to it, not to shortcuts.
    bool EditingText() const;
    // The topmost pointer-enter handler under the mouse, or nullptr.
    GameObject* hovered() const { return _hovered.Get(); }

    // The state of a finger that is down, or nullptr.
    const PointerEventData* Pointer(int fingerId) const;

    // The nearest object from `start` up through its parents with an active and enabled
    // component implementing H.
    template <class H> static GameObject* FindHandler(GameObject* start) {
        for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }
    template <class H> static bool HasHandler(const GameObject* object) {
        for (auto& c : object->Components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
    // Calls `call(handler)` for every active and enabled H on `target`; false when there was none.
    // The components called are added to `called` when given.
    template <class H, class F>
    static bool Execute(GameObject* target, const char* step, F&& call,
                        std::vector<Ref<Component>>* called = nullptr) {
        if (!target || target->IsBeingDestroyed()) return false;
        std::vector<Ref<Component>> handlers;
        for (auto& c : target->Components())
            if (dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
        bool any = false;
        for (auto& ref : handlers) {
            Component* c = ref.Get();
            if (!c || !c->isActiveAndEnabled()) continue;
            any = true;
            if (called) called->push_back(ref);
            H* h = dynamic_cast<H*>(c);
            Engine::Guard(c, step, [&] { call(*h); });
        }
        return any;
    }

private:
    struct PointerState {
        PointerEventData data;
        Ref<GameObject> rawPress;
        Ref<GameObject> press;
        Ref<GameObject> click;
        Ref<GameObject> drag;
        Ref<GameObject> current;
        // The components that received begin-drag.
        std::vector<Ref<Component>> dragReceivers;
        double pressTime = 0;
    };

    void Press(const Touch& touch);
    void Move(PointerState& state, const Touch& touch);
    void Release(PointerState& state, const Touch& touch, bool canceled);
    void EndDrag(PointerState& state);
    void Sync(PointerState& state);
    void ApplyCanvases() const;
    void UpdateHover();
    void UpdateKeyboard();
    void PlaceFocusRing();
    void RunShortcuts();
    // Whether something else is the topmost raycast target at the UI object's centre.
    bool CoveredAtCentre(GameObject* object) const;

    std::map<int, PointerState> _pointers;
    Ref<GameObject> _selected;
    bool _selecting = false;
    int _dragThreshold = 10;
    Ref<GameObject> _hovered;
    Vector2 _hoverPosition{-1, -1};
    bool _focusVisible = false;
    std::vector<KeyCode> _usedKeys;
    Ref<GameObject> _focusRing;
};

} // namespace engine
