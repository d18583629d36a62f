/*
 * Builds scene objects, hands their ownership to the engine and spreads activation and scene
 * changes down the transform tree. Whether an object counts as active depends on its own flag and
 * those of its ancestors, so a flag change is passed on only when that combined result flips.
 * Components of an object are told before its children.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name, bool rect) : _name(std::move(name)) {
    if (rect)
        _transform = std::make_unique<RectTransform>(this);
    else
        _transform = std::make_unique<Transform>(this);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent, bool rect) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    // Taken before the move below, which leaves the unique_ptr empty.
    GameObject* raw = object.get();
    Engine& engine = Engine::Current();
    raw->_sceneHandle = parent ? parent->gameObject()->_sceneHandle : engine.CurrentBuildScene();
    engine.Register(std::move(object));
    if (parent) raw->_transform->SetParent(parent, false);
    return raw;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = _transform.get(); t; t = t->parent())
        if (!t->gameObject()->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Compared around the flag change: under an inactive parent both readings are false, so the
    // new flag is stored and no component is told.
    bool before = activeInHierarchy();
    _activeSelf = active;
    bool after = activeInHierarchy();
    if (before != after) NotifyActivation(after);
}

void GameObject::NotifyActivation(bool nowActive) {
    if (_destroyed) return;
    Engine& engine = Engine::Current();
    // Copy: a step may add components.
    std::vector<Component*> components;
    for (auto& c : _components)
        components.push_back(c.get());
    for (Component* c : components) {
        if (nowActive) {
            if (!c->_queued) engine.WakeComponent(c);
        } else if (c->_enableNotified) {
            // Cleared before the callback, so an OnDisable that deactivates again can't run a
            // second time for the same component.
            c->_enableNotified = false;
            engine.StopRoutines(c, nullptr);
            Engine::Guard(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    // `auto` copies the list, so a callback that adds or moves children doesn't disturb this loop.
    auto children = _transform->Children();
    for (Transform* child : children) {
        GameObject* go = child->gameObject();
        // A child switched off itself was inactive before and stays so, and its whole subtree is
        // skipped.
        if (go->_activeSelf) go->NotifyActivation(nowActive);
    }
}

void GameObject::OnParentChanged() {
    // An object moved under another parent belongs to that parent's scene.
    if (Transform* p = _transform->parent()) {
        int scene = p->gameObject()->_sceneHandle;
        // Walks the subtree with an explicit stack. An object moved to the top level never gets
        // here and keeps its scene.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* g = stack.back();
            stack.pop_back();
            g->_sceneHandle = scene;
            for (Transform* c : g->_transform->Children())
                stack.push_back(c->gameObject());
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before registration, so the engine receives a component that already knows
    // its object.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    Engine::Current().RegisterComponent(raw);
}

void GameObject::RemoveComponent(Component* component) {
    _components.erase(std::remove_if(_components.begin(), _components.end(),
                                     [component](auto& c) { return c.get() == component; }),
                      _components.end());
}

} // namespace engine
