/*
 * Ties a name, a tag, one transform and a list of components into a scene object, and offers typed
 * lookups over them. Creation goes through the static functions, which register the object with
 * the engine, and components are built in place and then attached. Lookups test each component
 * with dynamic_cast and walk the transform links to reach children or parents. The pointers they
 * return don't own anything.
 */
#pragma once
// A named, tagged scene object with a transform and components.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A named, tagged object in a scene with a transform and components. The engine owns it;
// hold other objects through Ref<T>.
class GameObject : public Object {
public:
    // A new object in the scene being built (or the active scene). `rect` gives it a RectTransform
    // (every interface object has one).
    static GameObject* Create(std::string name, Transform* parent = nullptr, bool rect = false);
    static GameObject* CreateUI(std::string name, Transform* parent) {
        return Create(std::move(name), parent, true);
    }

    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    // True when this object and every ancestor have their own flag set; it walks the parent chain
    // on each call.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return _transform.get(); }
    // Null for an object created without `rect`.
    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(_transform.get()); }

    // The object keeps ownership; the returned pointer dangles once the component is removed. The
    // component's constructor runs before it has an owner, so it can't look up its object there.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first match in the order of attachment, or null. T may be a base class, since the cast
    // accepts derived components.
    template <class T> T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        // Tested again at each level of the recursion, so an inactive child hides its whole branch
        // while its siblings are still searched.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->Children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The search starts at this object itself and ignores active flags; the nearest match wins.
    template <class T> T* GetComponentInParent() const {
        for (Transform* t = _transform.get(); t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    int SceneHandle() const { return _sceneHandle; }
    bool IsBeingDestroyed() const { return _destroyed; }

    // Engine bookkeeping.
    void OnParentChanged();
    // Destroys the component, as the list holds its only owning pointer. Does nothing when it
    // isn't in the list.
    void RemoveComponent(Component* component);

private:
    friend class Engine;
    GameObject(std::string name, bool rect);
    void Attach(std::unique_ptr<Component> component);
    // Appends to one shared list, each object's own components ahead of those of its children.
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : _transform->Children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }
    void NotifyActivation(bool nowActive);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroyed = false;
    int _sceneHandle = 0;
    // Declared before the components, so it is destroyed after them and still exists while their
    // destructors run.
    std::unique_ptr<Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

// Defined here rather than with the class because the body needs GameObject to be complete.
template <class T> T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}

} // namespace engine
