#pragma once
// The base of every component, with its lifecycle steps and routines.
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class RectTransform;

// The base of every component. The engine calls the lifecycle steps:
//   Awake      once, when the component is created (after its whole template or scene is built),
//              or later, the first time its object becomes active;
//   OnEnable   each time it becomes active and enabled;
//   Start      once, before its first Update;
//   Update     every frame; LateUpdate every frame after all Updates and the routines;
//   OnDisable  each time it stops being active and enabled; OnDestroy when it is freed.
class Component : public Object {
public:
    ~Component() override;

    // Every component type names itself (logs, scripted runs): SKINSHELF_COMPONENT(Type).
    virtual const char* TypeName() const = 0;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    RectTransform* rectTransform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Routines belong to their component: they end when it is destroyed or its object is
    // deactivated.
    void StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(const std::string& name);
    int RunningCoroutines(const std::string& name = {}) const;

    // A delayed call in scaled game time; named so it can be cancelled.
    void Invoke(std::function<void()> call, float seconds, std::string name = {});
    void CancelInvoke(const std::string& name = {});

    // Engine bookkeeping.
    bool _awoken = false;
    bool _started = false;
    bool _queued = false;
    bool _enableNotified = false;

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
};

} // namespace engine

#define SKINSHELF_COMPONENT(Type)                                                                            \
public:                                                                                                      \
    static constexpr const char* StaticTypeName() {                                                          \
        return #Type;                                                                                        \
    }                                                                                                        \
    const char* TypeName() const override {                                                                  \
        return #Type;                                                                                        \
    }                                                                                                        \
                                                                                                             \
private:
