/*
 * Once a frame, Dispatch turns touches, the wheel, mouse hover and key presses into handler calls
 * on interface objects. It applies the canvases first, then feeds each touch to Press, Move or
 * Release, which keep one PointerState per finger between frames. Targets come from RaycastAll,
 * which walks the canvas trees and sorts the hits; FindHandler then climbs from the top hit to an
 * object that listens. The keyboard steps share the selection, the ring's visibility and the list
 * of used keys, so UpdateKeyboard has to rebuild that list before RunShortcuts reads it.
 */
#include "platform/ui/EventSystem.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/OutlineSprite.h"
#include "platform/ui/RectMask2D.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

// The engine takes ownership through the unique_ptr; callers only borrow the returned pointer.
EventSystem* EventSystem::Install(Engine& engine) {
    if (auto* existing = engine.FindSystem<EventSystem>()) return existing;
    return engine.AddSystem(std::make_unique<EventSystem>());
}

EventSystem* EventSystem::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().FindSystem<EventSystem>();
}

// ---- raycasts ------------------------------------------------------------------------------

namespace {

// Walks the tree parent first and adds each graphic hit to `out`. `order` and `blocked` are passed
// by value, so a change made by one object holds for its subtree but not its siblings. `depth` is
// a reference and runs on through the whole walk: a panel at 0 with two children gives them 1 and
// 2, so the later one counts as drawn on top.
void Collect(Transform* t, Vector2 point, int order, bool blocked, int& depth,
             std::vector<RaycastResult>& out, bool root) {
    GameObject* g = t->gameObject();
    // Returning here drops the whole subtree, so children of a hidden object need no check of
    // their own.
    if (!g->activeSelf() || g->IsBeingDestroyed()) return;
    // Canvas, group and mask are read in a pass of their own before any graphic is tested, so they
    // count wherever they stand in the component list.
    for (auto& c : g->Components()) {
        // The root canvas is left out because RaycastAll has already checked that it is enabled
        // and passed in its sorting order.
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !root) {
            if (!canvas->enabled()) return;
            if (canvas->overrideSorting()) order = canvas->sortingOrder();
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
            // Nothing further down sets this back to false, so a nested group cannot undo it. The
            // walk still goes on, to keep counting depth.
            if (group->enabled() && !group->blocksRaycasts()) blocked = true;
        } else if (auto* mask = dynamic_cast<RectMask2D*>(c.get())) {
            // Nothing below a mask can be hit outside it.
            if (mask->enabled() && !mask->Contains(point)) return;
        }
    }
    if (!blocked) {
        for (auto& c : g->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(c.get());
            if (graphic && graphic->enabled() && graphic->raycastTarget() && graphic->Raycast(point))
                out.push_back({g, graphic, order, depth});
        }
    }
    // Objects without a hit are counted too. The gaps do no harm, since depths are only compared
    // with each other.
    ++depth;
    for (Transform* child : t->Children())
        Collect(child, point, order, blocked, depth, out, false);
}

} // namespace

// Dispatch calls this before its first raycast, so the frame's hit tests see canvases that have
// been applied.
void EventSystem::ApplyCanvases() const {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled()) c->Apply();
}

// Starts a walk at root canvases only; a nested canvas is reached from its root and would
// otherwise be reported twice. One depth counter serves all the roots, so depths from different
// canvases can be compared.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    int depth = 0;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
        bool blocked = !CanvasGroup::BlocksRaycastsFor(canvas->gameObject());
        Collect(canvas->transform(), screenPoint, canvas->sortingOrder(), blocked, depth, out, true);
    }
    // Sorting order outweighs depth: hits of order 0 depth 9, order 5 depth 2 and order 0 depth 4
    // come out as 5/2, 0/9, 0/4. Several graphics on one object tie, and the stable sort keeps
    // them in component order.
    std::stable_sort(out.begin(), out.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return out;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Reads the input's own touch list instead of _pointers, so a finger counts even before Dispatch
// has handled its press. Each call for a present finger costs a full raycast.
bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const Touch& t : Input::Touches())
        if (t.fingerId == fingerId) return Raycast(t.position) != nullptr;
    return false;
}

// The result points into _pointers, so it must not be kept: it dies when the finger is released or
// the scene changes.
const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = _pointers.find(fingerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

// ---- selection -----------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that tries to change the selection from within OnDeselect or OnSelect is ignored,
    // which keeps the two calls from nesting.
    if (_selecting || object == _selected.Get()) return;
    _selecting = true;
    GameObject* old = _selected.Get();
    // Stored before the handlers run, so during OnDeselect currentSelectedGameObject() already
    // gives the new object.
    _selected = Ref<GameObject>(object);
    if (old) Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) Execute<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

// ---- pointers ------------------------------------------------------------------------------

void EventSystem::Dispatch() {
    ApplyCanvases();
    // A copy, because the handlers called while looping run outside code and the loop should not
    // depend on the input's list staying unchanged.
    const std::vector<Touch> touches = Input::Touches();

    // Fingers that vanished without an end (a lost window) are released without a click.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // Release needs a touch, so one is made up at the last known position; the delta then
        // comes out as zero.
        Touch gone;
        gone.fingerId = it->first;
        gone.position = it->second.data.position;
        gone.phase = TouchPhase::Canceled;
        Release(it->second, gone, true);
        it = _pointers.erase(it);
    }

    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
            continue;
        }
        auto it = _pointers.find(touch.fingerId);
        if (it == _pointers.end()) {
            // A finger that was down before this system saw it press: tracked, never clicks.
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
            // No press, click or drag object is recorded for this finger, so later calls to Move
            // and Release find nobody to send events to.
            PointerState& s = _pointers[touch.fingerId];
            s.data.pointerId = touch.fingerId;
            s.data.position = s.data.pressPosition = touch.position;
            continue;
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Release(it->second, touch, touch.phase == TouchPhase::Canceled);
            _pointers.erase(touch.fingerId);
        } else {
            Move(it->second, touch);
        }
    }

    Vector2 wheel = Input::MouseScrollDelta();
    if (wheel != Vector2(0, 0)) {
        // No null checks are needed along this chain: FindHandler gives nullptr for a null start,
        // and Execute does nothing for a null target.
        GameObject* target = FindHandler<IScrollHandler>(Raycast(Input::MousePosition()));
        Execute<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(wheel); });
    }

    // A middle click pastes the primary selection into the field under the mouse.
    if (Input::GetMouseButtonDown(2) && Input::MouseHovers()) {
        Vector2 p = Input::MousePosition();
        // Only the nearest select handler is looked at. If it is not an input field nothing is
        // pasted, even when a field sits further up.
        if (GameObject* target = FindHandler<ISelectHandler>(Raycast(p)))
            if (auto* field = target->GetComponent<InputField>()) field->PastePrimaryAt(p);
    }

    UpdateHover();
    UpdateKeyboard();
    RunShortcuts();

    // Noted before OnUpdateSelected, because that call can end the edit; asking EditingText()
    // again afterwards shows whether it did.
    InputField* edited = nullptr;
    if (GameObject* selected = _selected.Get(); selected && EditingText())
        edited = selected->GetComponent<InputField>();
    const bool editing = edited && edited->endKeysPassOn();
    if (GameObject* selected = _selected.Get())
        Execute<IUpdateSelectedHandler>(selected, "OnUpdateSelected",
                                        [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    if (editing && !EditingText()) {
        // Return or Escape that ended an edit also does what it does outside the field: Return
        // presses the dialog's main button, Escape its Back or Cancel, in the same press.
        bool passOn = false;
        for (KeyCode key : {KeyCode::Return, KeyCode::Escape})
            if (Input::GetKeyDown(key)) {
                // UpdateKeyboard marked every key pressed during the edit as used. Unless these
                // two are taken off the list, the RunShortcuts call below would skip them.
                _usedKeys.erase(std::remove(_usedKeys.begin(), _usedKeys.end(), key), _usedKeys.end());
                passOn = true;
            }
        if (passOn) RunShortcuts();
    }
    // Comes after every step that can move or drop the selection, so the ring matches this frame's
    // outcome.
    PlaceFocusRing();
}

// ---- hover ---------------------------------------------------------------------------------

void EventSystem::UpdateHover() {
    GameObject* now = nullptr;
    if (Input::MouseHovers()) {
        Vector2 p = Input::MousePosition();
        // Only a moving mouse or a press can change what is under it; a still one costs nothing.
        bool pressing = Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) || Input::TouchCount() > 0;
        // A hovered object that is being destroyed also gets a fresh raycast, even under a still
        // mouse.
        if (p == _hoverPosition && !pressing && (!_hovered || !_hovered->IsBeingDestroyed())) return;
        _hoverPosition = p;
        now = FindHandler<IPointerEnterHandler>(Raycast(p));
    } else {
        // No position on the screen equals this, so a mouse that comes back to its old spot is
        // raycast again. `now` stays null here, which sends the exit to whatever was hovered.
        _hoverPosition = {-1, -1};
    }
    GameObject* old = _hovered.Get();
    if (old == now) return;
    // Updated before the calls, so both handlers see the new object through hovered(). The exit is
    // sent before the enter.
    _hovered = Ref<GameObject>(now);
    if (old)
        Execute<IPointerExitHandler>(old, "OnPointerExit", [](IPointerExitHandler& h) { h.OnPointerExit(); });
    if (now)
        Execute<IPointerEnterHandler>(now, "OnPointerEnter",
                                      [](IPointerEnterHandler& h) { h.OnPointerEnter(); });
}

// ---- keyboard focus ------------------------------------------------------------------------

namespace {

// A raycast often hits a child of a control, such as its label, so a hit counts for the control
// when the control is found on the way up. A null object gives false.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

bool InputFieldEditing(const GameObject* object) {
    if (!object) return false;
    for (auto& c : object->Components())
        if (auto* field = dynamic_cast<InputField*>(c.get()); field && field->isFocused()) return true;
    return false;
}

} // namespace

// Filters every selectable in the scene, then sorts the rest. Each one that passes the cheaper
// checks costs a raycast, so the list is built on demand, when focus moves.
std::vector<Selectable*> EventSystem::NavigableControls() const {
    struct Entry {
        Selectable* control;
        Rect rect;
    };
    std::vector<Entry> entries;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    for (Selectable* s : FindObjectsOfType<Selectable>()) {
        if (!s->navigable() || !s->IsInteractableNow()) continue;
        auto* rt = dynamic_cast<RectTransform*>(s->transform());
        if (!rt) continue;
        Rect r = rt->WorldRect();
        Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // The centre decides, not the visible part: with x = -60 and width 100 the centre is at
        // -10, so the control is dropped although 40 pixels of it are still on the screen.
        if (r.width <= 0 || r.height <= 0 || centre.x < 0 || centre.y < 0 || centre.x > w || centre.y > h)
            continue;
        // The topmost hit has to be the control or one of its children. A control with no raycast
        // target at its centre is therefore left out as well.
        if (!IsAncestorOrSelf(s->gameObject(), Raycast(centre))) continue;
        entries.push_back({s, r});
    }
    // Reading order: rows from the top (controls whose tops are within a few pixels share a row).
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        float ta = a.rect.y + a.rect.height, tb = b.rect.y + b.rect.height;
        if (std::fabs(ta - tb) > 8) return ta > tb;
        return a.rect.x < b.rect.x;
    });
    std::vector<Selectable*> out;
    out.reserve(entries.size());
    for (auto& e : entries)
        out.push_back(e.control);
    return out;
}

// Answers false when there is nothing to judge by: no rect transform, an empty rect or no hit at
// all. So a selected object that has no raycast target over empty space does not count as covered.
// `object` must not be null.
bool EventSystem::CoveredAtCentre(GameObject* object) const {
    auto* rt = dynamic_cast<RectTransform*>(object->transform());
    if (!rt) return false;
    Rect r = rt->WorldRect();
    if (r.width <= 0 || r.height <= 0) return false;
    GameObject* top = Raycast({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    return top && !IsAncestorOrSelf(object, top);
}

bool EventSystem::MoveFocus(bool forward) {
    std::vector<Selectable*> controls = NavigableControls();
    if (controls.empty()) return false;
    GameObject* current = _selected.Get();
    int n = static_cast<int>(controls.size()), at = -1;
    for (int i = 0; i < n; ++i)
        if (controls[i]->gameObject() == current) at = i;
    // With four controls, forward from 3 gives 4 % 4 = 0 and backward from 0 gives (0 + 3) % 4 =
    // 3; adding n - 1 instead of subtracting 1 keeps the remainder from going negative. When the
    // selection is not in the list, forward starts at the first control and backward at the last.
    int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
    // Set before selecting, so OnSelect already sees focusVisible() as true. It also brings the
    // ring back when the only control is selected already and the next call does nothing.
    _focusVisible = true;
    SetSelectedGameObject(controls[next]->gameObject());
    return true;
}

// The list stays as it is until the next Dispatch rebuilds it, so code running in Update can ask
// about the same frame's keys.
bool EventSystem::KeyUsed(KeyCode key) const {
    return std::find(_usedKeys.begin(), _usedKeys.end(), key) != _usedKeys.end();
}

bool EventSystem::EditingText() const {
    return InputFieldEditing(_selected.Get());
}

void EventSystem::UpdateKeyboard() {
    _usedKeys.clear();
    if (Input::GetMouseButtonDown(0) ||
        std::any_of(Input::Touches().begin(), Input::Touches().end(),
                    [](const Touch& t) { return t.phase == TouchPhase::Began; }))
        _focusVisible = false;
    GameObject* selected = _selected.Get();
    // A selection that went away (its screen closed) or cannot take input any more drops the ring.
    if (_focusVisible && (!selected || !selected->activeInHierarchy())) _focusVisible = false;
    // A dialog opened over the focused control: the ring and the typing leave it, as a click on
    // the dialog would have taken them.
    if (selected && selected->activeInHierarchy() && CoveredAtCentre(selected)) {
        // The object stays selected; it only loses the ring and, if it is a field, the edit.
        _focusVisible = false;
        if (auto* field = selected->GetComponent<InputField>(); field && field->isFocused())
            field->DeactivateInputField();
    }

    if (InputFieldEditing(selected)) {
        // Every key belongs to the field while it is being edited, except Tab, which leaves it.
        for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
            if (Input::GetKeyDown(static_cast<KeyCode>(k))) _usedKeys.push_back(static_cast<KeyCode>(k));
    }
    if (Input::GetKeyDown(KeyCode::Tab) && !Input::ControlHeld()) {
        if (MoveFocus(!Input::ShiftHeld())) _usedKeys.push_back(KeyCode::Tab);
        // Leaves even when no control took the focus. After a move `selected` is out of date, and
        // Return or Space in the same frame would press the button the focus just left.
        return;
    }
    // Without the ring these keys press nothing here, so a button that was merely clicked earlier
    // does not react to Space.
    if (!_focusVisible || !selected || InputFieldEditing(selected)) return;
    for (KeyCode key : {KeyCode::Return, KeyCode::Space}) {
        if (!Input::GetKeyDown(key)) continue;
        Button* button = selected->GetComponent<Button>();
        // A key is marked only when Press() reports success; otherwise RunShortcuts may still use
        // it.
        if (button && button->Press()) _usedKeys.push_back(key);
    }
}

// For each pressed key that is still free, picks the topmost button that takes it and presses that
// one alone. While a text field is being edited no shortcut runs.
void EventSystem::RunShortcuts() {
    if (EditingText()) return;
    std::vector<KeyShortcut*> shortcuts;
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        auto key = static_cast<KeyCode>(k);
        if (!Input::GetKeyDown(key) || KeyUsed(key)) continue;
        // Deferred until a free key turns up, so frames without one skip the search through the
        // scene.
        if (shortcuts.empty()) shortcuts = FindObjectsOfType<KeyShortcut>();
        Button* best = nullptr;
        RaycastResult bestHit;
        for (KeyShortcut* s : shortcuts) {
            if (!s->isActiveAndEnabled() || !s->Takes(key)) continue;
            auto* button = s->GetComponent<Button>();
            auto* rt = dynamic_cast<RectTransform*>(s->transform());
            if (!button || !rt || !button->IsInteractableNow()) continue;
            Rect r = rt->WorldRect();
            auto hits = RaycastAll({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
            if (hits.empty() || !IsAncestorOrSelf(s->gameObject(), hits.front().gameObject)) continue;
            const RaycastResult& hit = hits.front();
            // Same ranking as RaycastAll: a button hit at order 10 depth 3 beats one at order 0
            // depth 40. On a tie the one found first stays.
            bool higher = !best || hit.sortingOrder > bestHit.sortingOrder ||
                          (hit.sortingOrder == bestHit.sortingOrder && hit.depth > bestHit.depth);
            if (higher) {
                best = button;
                // Copied, because `hit` refers into `hits`, which ends with this iteration.
                bestHit = hit;
            }
        }
        if (best && best->Press()) _usedKeys.push_back(key);
    }
}

// Keeps one ring object and moves it around the selected control. Without a visible focus, a rect
// transform or a root canvas above the control, the ring is only switched off, so it can be used
// again.
void EventSystem::PlaceFocusRing() {
    GameObject* target = _focusVisible ? _selected.Get() : nullptr;
    auto* rt = target ? dynamic_cast<RectTransform*>(target->transform()) : nullptr;
    Canvas* root = nullptr;
    if (rt)
        for (Transform* t = rt; t && !root; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) root = c;
    GameObject* ring = _focusRing.Get();
    if (!root) {
        if (ring) ring->SetActive(false);
        return;
    }
    // The ring is a child of the root canvas it draws on, so a selection under another root gets a
    // new one.
    if (!ring || ring->transform()->parent() != root->transform()) {
        if (ring) Destroy(ring);
        ring = GameObject::CreateUI("FocusRing", root->transform());
        auto* canvas = ring->AddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(root->sortingOrder() + 1);
        auto* image = ring->AddComponent<Image>();
        image->SetSprite(RoundedOutlineSprite(12, 3)); // drawn sliced around the control
        image->SetType(Image::Type::Sliced);
        // Otherwise the ring could be the topmost hit at the control's centre: CoveredAtCentre
        // would then report the control as covered, and clicks would land on the ring.
        image->SetRaycastTarget(false);
        image->SetColor({0.27f, 0.55f, 1.0f, 1});
        _focusRing = Ref<GameObject>(ring);
    }
    ring->SetActive(true);
    ring->transform()->SetAsLastSibling();
    auto* ringRect = static_cast<RectTransform*>(ring->transform());
    // World rects are in screen pixels while positions and sizes below are in canvas units, hence
    // the divisions. A scale of zero or less falls back to 1.
    float scale = root->scaleFactor() > 0 ? root->scaleFactor() : 1;
    Rect r = rt->WorldRect();
    Rect origin = static_cast<RectTransform*>(root->transform())->WorldRect();
    constexpr float margin = 4; // screen pixels around the control
    // With anchors and pivot all at the lower left, the anchored position is simply the distance
    // between the two lower left corners.
    ringRect->SetAnchors({0, 0}, {0, 0});
    ringRect->SetPivot({0, 0});
    // At scale 2 with the canvas at 0, 0, a 200 by 40 control at 100, 60 gets its ring at 48, 28
    // with a size of 104 by 24.
    ringRect->SetAnchoredPosition({(r.x - origin.x - margin) / scale, (r.y - origin.y - margin) / scale});
    ringRect->SetSizeDelta({(r.width + 2 * margin) / scale, (r.height + 2 * margin) / scale});
}

// Handlers read plain pointers from `data`. They are copied afresh from the Refs between rounds of
// calls, because the previous round may have destroyed or released one of the objects.
void EventSystem::Sync(PointerState& s) {
    s.data.rawPointerPress = s.rawPress.Get();
    s.data.pointerPress = s.press.Get();
    s.data.pointerDrag = s.drag.Get();
    s.data.pointerCurrentRaycast = s.current.Get();
    s.data.pressDuration = static_cast<float>(Engine::Current().time().realtime - s.pressTime);
}

void EventSystem::Press(const Touch& touch) {
    auto old = _pointers.find(touch.fingerId);
    if (old != _pointers.end()) {
        // A second press of the same finger without a lift in between closes the first one as
        // canceled, so its handlers still get their pointer-up and end-drag but no click.
        Release(old->second, touch, true);
        _pointers.erase(old);
    }
    PointerState& s = _pointers[touch.fingerId];
    s.data.pointerId = touch.fingerId;
    s.data.position = s.data.pressPosition = touch.position;
    s.data.delta = {0, 0};
    s.data.eligibleForClick = true;
    s.pressTime = Engine::Current().time().realtime;

    GameObject* hit = Raycast(touch.position);
    s.rawPress = Ref<GameObject>(hit);
    s.current = Ref<GameObject>(hit);

    // Done before OnPointerDown, so that handler already sees the new selection.
    SetSelectedGameObject(FindHandler<ISelectHandler>(hit));

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
    // An object that handles only clicks still becomes the press object, so it shows up as
    // pointerPress and can receive the pointer-up.
    s.press = Ref<GameObject>(down ? down : click);
    s.click = Ref<GameObject>(click);
    s.drag = Ref<GameObject>(FindHandler<IDragHandler>(hit));

    Sync(s);
    Execute<IPointerDownHandler>(down, "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
    Sync(s);
    Execute<IInitializePotentialDragHandler>(
        s.drag.Get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(s.data); });
}

void EventSystem::Move(PointerState& s, const Touch& touch) {
    s.data.delta = touch.deltaPosition;
    s.data.position = touch.position;
    s.current = Ref<GameObject>(Raycast(touch.position));
    Sync(s);
    // Also true once the drag object is gone, so the rest of the drag is dropped quietly.
    if (!s.drag) return;
    if (!s.data.dragging) {
        Vector2 moved = s.data.position - s.data.pressPosition;
        float threshold = static_cast<float>(_dragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and starts the drag. A threshold of 0 starts it on the
        // first Move, even without movement.
        if (glm::dot(moved, moved) < threshold * threshold) return;
        s.data.dragging = true;
        s.data.eligibleForClick = false;
        // A control under the finger (a button in a list) lets go when its list takes the drag.
        if (GameObject* press = s.press.Get(); press && press != s.drag.Get()) {
            Execute<IPointerUpHandler>(press, "OnPointerUp",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
            // Cleared so that Release does not send a second pointer-up. When press and drag are
            // the same object it is kept, and the pointer-up comes at the lift.
            s.press.Reset();
            Sync(s);
        }
        // The components called are recorded in dragReceivers, which EndDrag relies on to close
        // the drag for each of them.
        Execute<IBeginDragHandler>(
            s.drag.Get(), "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); },
            &s.dragReceivers);
        Sync(s);
    }
    // The frame that begins a drag also sends its first OnDrag if the finger moved. `delta` covers
    // this frame alone, not the distance since the press.
    if (s.data.delta != Vector2(0, 0))
        Execute<IDragHandler>(s.drag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(s.data); });
}

// Sends pointer-up, then the click, then end-drag. It leaves the entry in _pointers; the caller
// erases it.
void EventSystem::Release(PointerState& s, const Touch& touch, bool canceled) {
    // Has to come before the next line overwrites the old position.
    s.data.delta = touch.position - s.data.position;
    s.data.position = touch.position;
    GameObject* over = Raycast(s.data.position);
    s.current = Ref<GameObject>(over);
    Sync(s);
    Execute<IPointerUpHandler>(s.press.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    Sync(s);
    GameObject* click = s.click.Get();
    // Compares handlers, not raw hits, so pressing a button's label and lifting over its icon is
    // still a click.
    if (!canceled && s.data.eligibleForClick && click && FindHandler<IPointerClickHandler>(over) == click)
        Execute<IPointerClickHandler>(click, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
    if (s.data.dragging) {
        Sync(s);
        EndDrag(s);
    }
    s.data.dragging = false;
    s.data.eligibleForClick = false;
}

void EventSystem::EndDrag(PointerState& s) {
    // Those that began the drag, whatever has become of their object since, then any other end
    // handler that is active on the drag object now.
    std::vector<Ref<Component>> targets = s.dragReceivers;
    // Components already in the list are skipped, so nobody gets end-drag twice.
    if (GameObject* g = s.drag.Get(); g && !g->IsBeingDestroyed())
        for (auto& c : g->Components())
            if (dynamic_cast<IEndDragHandler*>(c.get()) && c->isActiveAndEnabled() &&
                std::find(targets.begin(), targets.end(), Ref<Component>(c.get())) == targets.end())
                targets.emplace_back(c.get());
    s.dragReceivers.clear();
    for (auto& ref : targets) {
        // Looked up just before each call, since an earlier handler may have destroyed this
        // component.
        Component* c = ref.Get();
        if (!c || c->gameObject()->IsBeingDestroyed()) continue;
        auto* h = dynamic_cast<IEndDragHandler*>(c);
        // Calls Guard directly because Execute would skip a component that has been disabled or
        // hidden since the drag began, and that one needs its end-drag too.
        if (h) Engine::Guard(c, "OnEndDrag", [&] { h->OnEndDrag(s.data); });
    }
}

// Sends no pointer-up, end-drag or deselect. A finger still down is then unknown to Dispatch,
// which tracks it without a press, so lifting it cannot click anything in the new scene.
void EventSystem::OnSceneChanged() {
    // The old scene's objects are gone; fingers still down start over in the new scene.
    _pointers.clear();
    _selected.Reset();
}

} // namespace engine
