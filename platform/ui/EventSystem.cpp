#include "platform/ui/EventSystem.h"

#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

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

void Collect(Transform* t, Vector2 point, int order, bool blocked, int& depth,
             std::vector<RaycastResult>& out, bool root) {
    GameObject* g = t->gameObject();
    if (!g->activeSelf() || g->IsBeingDestroyed()) return;
    for (auto& c : g->Components()) {
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !root) {
            if (!canvas->enabled()) return;
            if (canvas->overrideSorting()) order = canvas->sortingOrder();
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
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
    ++depth;
    for (Transform* child : t->Children())
        Collect(child, point, order, blocked, depth, out, false);
}

} // namespace

void EventSystem::ApplyCanvases() const {
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->enabled()) c->Apply();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> out;
    int depth = 0;
    for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
        if (!canvas->enabled() || !canvas->isRootCanvas()) continue;
        bool blocked = !CanvasGroup::BlocksRaycastsFor(canvas->gameObject());
        Collect(canvas->transform(), screenPoint, canvas->sortingOrder(), blocked, depth, out, true);
    }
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

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const Touch& t : Input::Touches())
        if (t.fingerId == fingerId) return Raycast(t.position) != nullptr;
    return false;
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = _pointers.find(fingerId);
    return it == _pointers.end() ? nullptr : &it->second.data;
}

// ---- selection -----------------------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (_selecting || object == _selected.Get()) return;
    _selecting = true;
    GameObject* old = _selected.Get();
    _selected = Ref<GameObject>(object);
    if (old) Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object) Execute<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    _selecting = false;
}

// ---- pointers ------------------------------------------------------------------------------

void EventSystem::Dispatch() {
    ApplyCanvases();
    const std::vector<Touch> touches = Input::Touches();

    // Fingers that vanished without an end (a lost window) are released without a click.
    for (auto it = _pointers.begin(); it != _pointers.end();) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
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
        GameObject* target = FindHandler<IScrollHandler>(Raycast(Input::MousePosition()));
        Execute<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(wheel); });
    }

    if (GameObject* selected = _selected.Get())
        Execute<IUpdateSelectedHandler>(selected, "OnUpdateSelected",
                                        [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });
}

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

    SetSelectedGameObject(FindHandler<ISelectHandler>(hit));

    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    GameObject* click = FindHandler<IPointerClickHandler>(hit);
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
    if (!s.drag) return;
    if (!s.data.dragging) {
        Vector2 moved = s.data.position - s.data.pressPosition;
        float threshold = static_cast<float>(_dragThreshold);
        if (glm::dot(moved, moved) < threshold * threshold) return;
        s.data.dragging = true;
        s.data.eligibleForClick = false;
        // A control under the finger (a button in a list) lets go when its list takes the drag.
        if (GameObject* press = s.press.Get(); press && press != s.drag.Get()) {
            Execute<IPointerUpHandler>(press, "OnPointerUp",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
            s.press.Reset();
            Sync(s);
        }
        Execute<IBeginDragHandler>(
            s.drag.Get(), "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); },
            &s.dragReceivers);
        Sync(s);
    }
    if (s.data.delta != Vector2(0, 0))
        Execute<IDragHandler>(s.drag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(s.data); });
}

void EventSystem::Release(PointerState& s, const Touch& touch, bool canceled) {
    s.data.delta = touch.position - s.data.position;
    s.data.position = touch.position;
    GameObject* over = Raycast(s.data.position);
    s.current = Ref<GameObject>(over);
    Sync(s);
    Execute<IPointerUpHandler>(s.press.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    Sync(s);
    GameObject* click = s.click.Get();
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
    if (GameObject* g = s.drag.Get(); g && !g->IsBeingDestroyed())
        for (auto& c : g->Components())
            if (dynamic_cast<IEndDragHandler*>(c.get()) && c->isActiveAndEnabled() &&
                std::find(targets.begin(), targets.end(), Ref<Component>(c.get())) == targets.end())
                targets.emplace_back(c.get());
    s.dragReceivers.clear();
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || c->gameObject()->IsBeingDestroyed()) continue;
        auto* h = dynamic_cast<IEndDragHandler*>(c);
        if (h) Engine::Guard(c, "OnEndDrag", [&] { h->OnEndDrag(s.data); });
    }
}

void EventSystem::OnSceneChanged() {
    // The old scene's objects are gone; fingers still down start over in the new scene.
    _pointers.clear();
    _selected.Reset();
}

} // namespace engine
