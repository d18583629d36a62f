#pragma once
// The engine: objects, scenes, the eight-step frame, routines, time and input.
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// Draws one frame (step 6). The render backends implement it.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void DrawFrame() = 0;
};

// When the frame after this one is due. A window loop steps at once when `now`, otherwise it may
// sleep until input arrives or `wakeIn` seconds of real time have passed (infinity: no deadline).
struct FrameDemand {
    bool now = false;
    double wakeIn = 0;
};

// A part of the engine that takes part in the frame without being a component (the interface's
// event system, for instance).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Step 3, after Start and before Update: send this frame's pointer events.
    virtual void Dispatch() {}
    // Called after the old scene's objects are gone and before the new scene is built.
    virtual void OnSceneChanged() {}
    // The name the log gives the system when one of its steps fails: its class name by default.
    virtual std::string Name() const;
};

// A template is a builder that creates a fresh object tree under a parent.
using Template = std::function<GameObject*(Transform* parent)>;

// The engine: objects, scenes, the frame loop, routines, time, input and application facts.
// One exists at a time; the static facades (Time, Input, SceneManager, ...) read the current one.
//
// One frame, in this order:
//   1. input is read for the frame (touch phases, pointer buttons, keys, the "Mouse X" axis);
//   2. a pending scene change is applied: the old scene's objects are destroyed, the new scene is
//      built (Awake, OnEnable of its objects at creation);
//   3. Start of every component that has not started; the event system sends this frame's
//      pointer events; then Update of all, in creation order;
//   4. routines waiting for the next frame or for seconds resume; delayed calls run; background
//      loads advance;
//   5. LateUpdate of all;
//   6. the frame is drawn;
//   7. routines waiting for the end of the frame resume (a screen capture here sees the frame);
//   8. destroyed objects are freed.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that lasted `realDelta` seconds of real time.
    void Step(double realDelta);

    // After a frame: whether something runs that needs the next one (a routine waiting for a
    // frame, a condition or a task, a scene load, held or queued input, a component that asked),
    // else the real time to the next timed wait or delayed call.
    FrameDemand NextFrameDemand() const;
    // A component that is still moving (a toast, a live feed) asks for the next frame; one whose
    // look changes at a known moment (a caret's blink) asks to be woken then. Both hold for the
    // frame being run, or for the next one when asked between frames.
    void RequestFrame() { _frameRequested = true; }
    void RequestWakeIn(double realSeconds);

    InputState& input() { return _input; }
    TimeState& time() { return _time; }
    ApplicationState& app() { return _app; }
    void SetRenderer(FrameRenderer* renderer) { _renderer = renderer; }
    FrameRenderer* renderer() const { return _renderer; }

    template <class T> T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        _systems.push_back(std::move(system));
        return raw;
    }
    template <class T> T* FindSystem() const {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool IsSceneRegistered(const std::string& name) const { return _builders.count(name) > 0; }
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene ActiveScene() const { return _activeScene; }
    bool HasPendingSceneChange() const { return !_pendingScene.empty() || _pendingAsync != nullptr; }
    // A scene change the next frame applies (LoadScene, or a background load that is ready).
    bool HasSceneChangeDue() const;

    // Objects, in creation order.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    const std::vector<Component*>& ComponentsInOrder() const { return _components; }
    int CurrentBuildScene() const;

    // Everything created inside a build scope wakes (Awake, OnEnable) when the outermost scope
    // ends, so builders can wire references before any component runs. Ending a scope never
    // throws; what goes wrong then is logged.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope() noexcept;
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Bookkeeping called by objects and components.
    void Register(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component* component);
    void WakeComponent(Component* component);
    void MarkDestroyed(GameObject* object);
    void MarkDestroyed(Component* component);
    void DontDestroyOnLoad(GameObject* object);
    void StopRoutines(const Component* owner, const std::string* name);
    int CountRoutines(const Component* owner, const std::string* name) const;
    void StartRoutine(Component* owner, Routine routine, std::string name);
    void AddInvoke(Component* owner, std::function<void()> call, double seconds, std::string name);
    void CancelInvokes(const Component* owner, const std::string* name);

    // Runs a step of a component, writing any error to the log; the frame goes on.
    static void Guard(const Component* component, const char* step, const std::function<void()>& call);

private:
    struct RoutineEntry {
        Routine routine;
        Ref<Component> owner;
        std::string name;
        bool stopped = false;
    };
    struct InvokeEntry {
        Ref<Component> owner;
        std::function<void()> call;
        double at;
        std::string name;
        bool cancelled = false;
    };

    void ApplySceneChange();
    void DestroySceneObjects();
    void FreeDestroyed();
    void FreeObject(GameObject* object);
    void RunStarts();
    void ResumeRoutines(bool endOfFrame);
    bool Resume(RoutineEntry& entry);
    void RunInvokes();
    void EndBuild();

    static Engine* s_current;

    InputState _input;
    TimeState _time;
    ApplicationState _app;
    FrameRenderer* _renderer = nullptr;
    std::vector<std::unique_ptr<EngineSystem>> _systems;

    std::map<std::string, SceneBuilder> _builders;
    Scene _activeScene;
    int _nextSceneHandle = 1;
    int _buildingScene = 0;
    std::string _pendingScene;
    std::string _pendingAsyncName;
    std::shared_ptr<AsyncOperation> _pendingAsync;
    long long _pendingAsyncFrame = 0;

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;
    std::vector<Component*> _buildQueue;
    int _buildDepth = 0;
    bool _hasDestroyed = false;
    std::vector<Component*> _destroyedComponents;

    std::vector<std::unique_ptr<RoutineEntry>> _routines;
    std::vector<InvokeEntry> _invokes;
    bool _frameRequested = false;
    double _wakeAt = -1; // realtime; negative: none asked
};

// For components: Engine::Current().RequestFrame() / RequestWakeIn(s).
void RequestFrame();
void RequestWakeIn(double realSeconds);

// Object functions, as the app calls them.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);
GameObject* Instantiate(const Template& templ, const Vector3& position, const Quaternion& rotation);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
GameObject* FindObjectByPath(const std::string& path);

// The first component of type T on an active object of the loaded scenes.
template <class T> T* FindObjectOfType() {
    for (Component* c : Engine::Current().ComponentsInOrder()) {
        if (!c || c->gameObject()->IsBeingDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}
template <class T> std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : Engine::Current().ComponentsInOrder()) {
        if (!c || c->gameObject()->IsBeingDestroyed() || !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

} // namespace engine
