/*
 * Runs the frame loop and owns the scene objects, systems, routines and delayed calls. Step
 * advances time, applies a due scene change, then runs starts, events, updates, routines, drawing
 * and freeing in a fixed order. New components wait in a build queue until the outermost
 * BuildScope ends, so Awake sees a finished tree. Destroying only marks; FreeDestroyed releases
 * the memory at the end of the frame or during a scene change. _components holds plain pointers
 * into objects that _objects owns, so both must be kept in step. Component callbacks go through
 * Guard, which logs what they throw.
 */
#include "platform/engine/Engine.h"

#include "platform/engine/Debug.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace engine {

Engine* Engine::s_current = nullptr;

namespace {
// Comparing accumulated frame times: a timer set for 1 s at 60 frames per second must end on
// frame 60, not 61, whatever the rounding of 60 additions of 1/60.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

std::string EngineSystem::Name() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. When it fails,
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    // "services::(anonymous namespace)::GalleryPump" reads as "GalleryPump".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

namespace detail {
long long CurrentFrame() {
    return Engine::Current().time().frameCount;
}
double CurrentGameTime() {
    return Engine::Current().time().time;
}
double CurrentRealtime() {
    return Engine::Current().time().realtime;
}
} // namespace detail

Engine::Engine() {
    if (s_current) throw std::logic_error("only one engine may exist at a time");
    s_current = this;
    _app.persistentDataPath = DefaultPersistentDataPath();
}

Engine::~Engine() {
    // Free everything while this engine is still current, so components can reach it.
    _routines.clear();
    // Delayed calls are dropped before the objects, so whatever they captured is released while
    // the components still exist.
    _invokes.clear();
    // Every object is marked before the first OnDestroy runs, so a component can tell that its
    // neighbours are going too.
    for (auto& object : _objects)
        object->_destroyed = true;
    for (Component* c : _components) {
        if (c && c->_awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    _components.clear();
    // Children before parents keeps the transform links valid while freeing.
    while (!_objects.empty())
        _objects.pop_back();
    _systems.clear();
    s_current = nullptr;
}

Engine& Engine::Current() {
    if (!s_current) throw std::logic_error("no engine is running");
    return *s_current;
}

bool Engine::HasCurrent() {
    return s_current != nullptr;
}

// Runs one callback and turns an exception into a log line such as "Engine.Start failed: ...", so
// one failing component does not keep the others from their turn in the frame. A null component is
// logged as "Engine".
void Engine::Guard(const Component* component, const char* step, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogError(std::string(component ? component->TypeName() : "Engine") + "." + step +
                        " failed: " + e.what());
    } catch (...) {
        Debug::LogError(std::string(component ? component->TypeName() : "Engine") + "." + step + " failed");
    }
}

// ---- frame ---------------------------------------------------------------------------------

void Engine::Step(double realDelta) {
    // Requests made during this frame speak for the next one.
    _frameRequested = false;
    // A negative value means that no wake-up has been asked for.
    _wakeAt = -1;
    // 1. input and time
    _time.frameCount++;
    _time.unscaledDeltaTime = realDelta;
    // Only deltaTime and time follow the time scale: with a realDelta of 0.02 and a scale of 0.5,
    // time grows by 0.01 while unscaledTime and realtime grow by 0.02.
    _time.deltaTime = realDelta * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += realDelta;
    _time.realtime += realDelta;
    _input.BeginFrame();

    // 2. scene change
    ApplySceneChange();

    // 3. Start, interface events, Update
    RunStarts();
    // Dispatch comes after the starts and before the updates, so an Update already sees what this
    // frame's events changed.
    for (auto& system : _systems) {
        EngineSystem* s = system.get();
        try {
            s->Dispatch();
        } catch (const std::exception& e) {
            Debug::LogError(s->Name() + ".Dispatch failed: " + e.what());
        }
    }
    // The count is taken once and entries are read by index, because an Update may add components
    // and make the vector move its storage. The added ones have not started yet and wait for
    // RunStarts in a later frame.
    for (size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->isActiveAndEnabled()) Guard(c, "Update", [c] { c->Update(); });
    }

    // 4. routines, delayed calls, background loads
    ResumeRoutines(false);
    RunInvokes();
    // A load asked for in frame 10 is left alone in that frame, reaches 0.9 here in frame 11, and
    // is applied by ApplySceneChange at the start of frame 12.
    if (_pendingAsync && _time.frameCount > _pendingAsyncFrame) _pendingAsync->progress = 0.9f;

    // 5. LateUpdate
    for (size_t i = 0, n = _components.size(); i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->isActiveAndEnabled()) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    }

    // 6. draw
    if (_renderer) {
        try {
            _renderer->DrawFrame();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Drawing failed: ") + e.what());
        }
    }

    // 7. end of frame
    ResumeRoutines(true);

    // 8. free
    FreeDestroyed();
}

// Keeps the earliest request: at realtime 10, asking for 5 and then 2 seconds leaves 12, and a
// later request for 8 changes nothing. Negative delays count as 0.
void Engine::RequestWakeIn(double realSeconds) {
    double at = _time.realtime + std::max(0.0, realSeconds);
    if (_wakeAt < 0 || at < _wakeAt) _wakeAt = at;
}

// Tells the caller whether the next Step is needed at once or how many real seconds it can wait.
// Input, a pending scene change or an explicit request settle it early; otherwise the nearest
// deadline among the wake-up request, the routines and the delayed calls wins.
FrameDemand Engine::NextFrameDemand() const {
    FrameDemand demand;
    if (_frameRequested || HasPendingSceneChange() || _input.HasPendingEvents() || _input.AnyFingerDown() ||
        !_input.touches.empty()) {
        demand.now = true;
        return demand;
    }
    // A button or key that stays down asks for frames by itself, even though it brings no new
    // event.
    for (bool held : _input.mouseHeld)
        if (held) demand.now = true;
    for (bool held : _input.keyHeld)
        if (held) demand.now = true;
    if (demand.now) return demand;

    // Stays infinite when nothing is waiting, so wakeIn then means no deadline at all.
    double wake = std::numeric_limits<double>::infinity();
    if (_wakeAt >= 0) wake = _wakeAt - _time.realtime;
    // Game time stands still at a time scale of 0: its waits then need no wake-up.
    auto gameWait = [this](double until) {
        // Converts game time to real seconds: 1 second of game time left at a scale of 0.5 takes 2
        // real seconds.
        return _time.timeScale > 0 ? (until - _time.time) / _time.timeScale
                                   : std::numeric_limits<double>::infinity();
    };
    for (const auto& e : _routines) {
        if (e->stopped || !e->owner) continue;
        const WaitState& w = e->routine.handle().promise().wait;
        switch (w.kind) {
        // ResumeRoutines does not resume a routine in this state, so it needs no wake-up.
        case WaitState::Kind::None:
            break;
        case WaitState::Kind::Seconds:
            wake = std::min(wake, gameWait(w.until));
            break;
        case WaitState::Kind::Realtime:
            wake = std::min(wake, w.until - _time.realtime);
            break;
        default: // the next frame, the end of it, a condition or a task: checked every frame
            demand.now = true;
            return demand;
        }
    }
    for (const InvokeEntry& i : _invokes)
        if (!i.cancelled && i.owner) wake = std::min(wake, gameWait(i.at));
    // An overdue wait gives a negative number, which is raised to 0 and so asks for a frame now.
    demand.wakeIn = std::max(0.0, wake);
    // Uses the same tolerance as the checks in ResumeRoutines and RunInvokes, so a wait they would
    // accept as due is not put off here.
    if (demand.wakeIn <= kTimeEpsilon) demand.now = true;
    return demand;
}

void RequestFrame() {
    Engine::Current().RequestFrame();
}
void RequestWakeIn(double realSeconds) {
    Engine::Current().RequestWakeIn(realSeconds);
}

void Engine::RunStarts() {
    // Components created by a Start are started in the same pass, before anything updates.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i];
        // A component passed over because it is inactive keeps _started false and is looked at
        // again in the next frame.
        if (!c || c->_started || !c->_awoken || !c->isActiveAndEnabled()) continue;
        // Set before the call, so a Start that throws is not tried again every frame.
        c->_started = true;
        Guard(c, "Start", [c] { c->Start(); });
    }
}

// ---- scenes --------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its earlier builder.
    _builders[name] = std::move(builder);
}

// Only records the name; the change happens at the start of the next Step, so the caller's scene
// stays intact for the rest of this frame. A second call before then replaces the first.
void Engine::LoadScene(const std::string& name) {
    if (!_builders.count(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    _pendingScene = name;
    // A plain load drops a waiting background load, whose AsyncOperation is then not completed by
    // the engine.
    _pendingAsync.reset();
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    if (!_builders.count(name)) throw std::invalid_argument("Scene '" + name + "' is not registered");
    _pendingAsync = std::make_shared<AsyncOperation>();
    _pendingAsyncName = name;
    _pendingAsyncFrame = _time.frameCount;
    return _pendingAsync;
}

// Must test the same conditions as ApplySceneChange, so that it is true exactly when the next Step
// would switch scenes.
bool Engine::HasSceneChangeDue() const {
    return !_pendingScene.empty() || (_pendingAsync && _pendingAsync->progress >= 0.9f);
}

int Engine::CurrentBuildScene() const {
    return _buildingScene ? _buildingScene : _activeScene.handle;
}

// Takes the old scene down completely before building the new one. A plain load goes first; a
// background load requested after it stays pending and is applied in a later frame.
void Engine::ApplySceneChange() {
    std::string name;
    std::shared_ptr<AsyncOperation> async;
    if (!_pendingScene.empty()) {
        name = std::move(_pendingScene);
        // A moved-from string has unspecified contents, and an empty name is what marks that no
        // load is waiting.
        _pendingScene.clear();
    } else if (_pendingAsync && _pendingAsync->progress >= 0.9f) {
        name = _pendingAsyncName;
        // Moving the pointer out empties _pendingAsync before the builder runs, so a load the
        // builder itself requests is kept as a new one.
        async = std::move(_pendingAsync);
    } else {
        return;
    }
    DestroySceneObjects();
    for (auto& s : _systems)
        s->OnSceneChanged();
    // The new scene becomes active before its builder runs, so code called from the builder
    // already sees it as the active scene.
    _activeScene = {name, _nextSceneHandle++};
    _buildingScene = _activeScene.handle;
    {
        // This scope ends inside the block, before _buildingScene is reset, so objects created by
        // an Awake during the wake-up still belong to the scene being built.
        BuildScope scope;
        try {
            // When the builder throws, what it had already built stays and is woken as usual, and
            // a background load is still reported as done.
            _builders.at(name)();
        } catch (const std::exception& e) {
            Debug::LogError("Building scene " + name + " failed: " + e.what());
        }
    }
    _buildingScene = 0;
    if (async) {
        async->progress = 1;
        async->isDone = true;
    }
}

void Engine::DestroySceneObjects() {
    // Objects with scene handle 0 were set apart by DontDestroyOnLoad and survive the change.
    for (auto& object : _objects)
        if (object->_sceneHandle != 0) MarkDestroyed(object.get());
    // Frees at once instead of at the end of the frame, so OnDestroy of the old scene runs before
    // any Awake of the new one.
    FreeDestroyed();
}

// ---- objects -------------------------------------------------------------------------------

Engine::BuildScope::BuildScope() {
    // Scopes nest and only the end of the outermost one wakes components, so an Instantiate inside
    // a scene builder waits for the whole scene.
    Engine::Current()._buildDepth++;
}
// A destructor that threw would end the program (it may run while an exception unwinds): a
// failure here is logged instead, like a component's.
Engine::BuildScope::~BuildScope() noexcept {
    if (!HasCurrent()) {
        Debug::LogError("A build scope ended after its engine: nothing was woken");
        return;
    }
    Engine& e = *s_current;
    if (--e._buildDepth > 0) return;
    try {
        e.EndBuild();
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("Waking the built objects failed: ") + ex.what());
    } catch (...) {
        Debug::LogError("Waking the built objects failed");
    }
}

void Engine::EndBuild() {
    // Wake in creation order; waking may build more (an Awake that instantiates), which joins.
    for (size_t i = 0; i < _buildQueue.size(); ++i) {
        Component* c = _buildQueue[i];
        c->_queued = false;
    }
    // The batch is moved out because an Awake may register components, which would grow the queue
    // while it is being walked.
    auto queue = std::move(_buildQueue);
    _buildQueue.clear();
    // Holding the depth above 0 makes components created by an Awake queue up, and keeps a nested
    // BuildScope from starting a wake-up of its own. They are woken by the repeated call below,
    // after the whole current batch.
    _buildDepth++;
    for (Component* c : queue) {
        // Components on inactive objects leave the queue without Awake, which comes the first time
        // their object becomes active.
        if (!c->gameObject()->IsBeingDestroyed() && c->gameObject()->activeInHierarchy()) WakeComponent(c);
    }
    if (--_buildDepth == 0 && !_buildQueue.empty()) EndBuild();
}

void Engine::Register(std::unique_ptr<GameObject> object) {
    _objects.push_back(std::move(object));
}

// Inside a build scope the component is only queued; outside one it wakes before this call
// returns, provided its object is active.
void Engine::RegisterComponent(Component* component) {
    _components.push_back(component);
    if (_buildDepth > 0) {
        component->_queued = true;
        _buildQueue.push_back(component);
    } else if (component->gameObject()->activeInHierarchy()) {
        WakeComponent(component);
    }
}

void Engine::WakeComponent(Component* c) {
    if (c->gameObject()->IsBeingDestroyed()) return;
    if (!c->_awoken) {
        // Set before the call, so Awake runs once even if it throws or leads back here.
        c->_awoken = true;
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    // The state is read again after Awake, which may have disabled the component or destroyed or
    // deactivated its object.
    if (c->enabled() && !c->_enableNotified && c->gameObject()->activeInHierarchy() &&
        !c->gameObject()->IsBeingDestroyed()) {
        c->_enableNotified = true;
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// Marks the object and its whole subtree and stops their routines and delayed calls. The memory
// stays until FreeDestroyed, so pointers to the object remain usable until then. Marking it a
// second time does nothing.
void Engine::MarkDestroyed(GameObject* object) {
    if (!object || object->_destroyed) return;
    object->_destroyed = true;
    _hasDestroyed = true;
    for (auto& c : object->_components) {
        StopRoutines(c.get(), nullptr);
        CancelInvokes(c.get(), nullptr);
    }
    for (Transform* child : object->_transform->Children())
        MarkDestroyed(child->gameObject());
}

void Engine::MarkDestroyed(Component* component) {
    if (!component) return;
    StopRoutines(component, nullptr);
    CancelInvokes(component, nullptr);
    // The same component may be listed twice; FreeDestroyed skips the second entry because it no
    // longer finds the pointer in _components.
    _destroyedComponents.push_back(component);
    _hasDestroyed = true;
}

// Keeps the whole tree the object belongs to, starting from its root. Marking spreads from parent
// to child, so sparing the object alone would still lose it along with a parent of the old scene.
void Engine::DontDestroyOnLoad(GameObject* object) {
    Transform* root = object->transform();
    while (root->parent())
        root = root->parent();
    std::vector<GameObject*> stack{root->gameObject()};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->_sceneHandle = 0;
        for (Transform* c : g->transform()->Children())
            stack.push_back(c->gameObject());
    }
}

void Engine::FreeDestroyed() {
    if (!_hasDestroyed) return;
    // Cleared first, so a component destroyed by one of the callbacks below sets it again and is
    // freed by the next call.
    _hasDestroyed = false;

    // Single components first.
    auto single = std::move(_destroyedComponents);
    _destroyedComponents.clear();
    for (Component* c : single) {
        // The pointer is looked up before it is used, since the component may already be gone
        // through a repeated request or together with its object.
        auto it = std::find(_components.begin(), _components.end(), c);
        if (it == _components.end()) continue;
        if (c->_enableNotified) Guard(c, "OnDisable", [c] { c->OnDisable(); });
        if (c->_awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        *it = nullptr;
        c->gameObject()->RemoveComponent(c);
    }

    // Whole objects: notify all first, then free, so OnDestroy sees intact neighbours.
    std::vector<GameObject*> doomed;
    for (auto& o : _objects)
        if (o->_destroyed) doomed.push_back(o.get());
    for (GameObject* g : doomed) {
        for (auto& c : g->_components) {
            Component* comp = c.get();
            if (comp->_enableNotified) {
                // Cleared before the call, so the component counts as disabled while its own
                // OnDisable runs.
                comp->_enableNotified = false;
                Guard(comp, "OnDisable", [comp] { comp->OnDisable(); });
            }
        }
    }
    for (GameObject* g : doomed)
        for (auto& c : g->_components) {
            Component* comp = c.get();
            if (comp->_awoken) Guard(comp, "OnDestroy", [comp] { comp->OnDestroy(); });
        }
    for (GameObject* g : doomed)
        for (auto& c : g->_components) {
            // Entries are set to null here and removed in one go afterwards, which keeps the
            // remaining components in creation order.
            auto it = std::find(_components.begin(), _components.end(), c.get());
            if (it != _components.end()) *it = nullptr;
        }
    _components.erase(std::remove(_components.begin(), _components.end(), nullptr), _components.end());
    // Detach doomed objects from surviving parents, then free.
    for (GameObject* g : doomed) {
        Transform* p = g->transform()->parent();
        // Only the top of each doomed subtree is detached. Links between two doomed objects stay,
        // because the depth count below follows them.
        if (p && !p->gameObject()->_destroyed) g->transform()->SetParent(nullptr, false);
    }
    // Doomed objects leave _objects before any of them is deleted, so the list holds only
    // survivors while destructors run.
    std::vector<std::unique_ptr<GameObject>> freed;
    // The stable partition keeps the survivors in creation order, which the find functions and the
    // updates rely on for a steady order.
    auto keep =
        std::stable_partition(_objects.begin(), _objects.end(), [](auto& o) { return !o->_destroyed; });
    for (auto it = keep; it != _objects.end(); ++it)
        freed.push_back(std::move(*it));
    _objects.erase(keep, _objects.end());
    // Free deepest objects first so no transform outlives its parent's bookkeeping.
    std::stable_sort(freed.begin(), freed.end(), [](auto& a, auto& b) {
        // Counts the parents above an object: a root gives 0 and its grandchild 2, so the
        // grandchild is sorted ahead of the root.
        auto depth = [](const GameObject* g) {
            int d = 0;
            for (Transform* t = g->transform()->parent(); t; t = t->parent())
                ++d;
            return d;
        };
        return depth(a.get()) > depth(b.get());
    });
    freed.clear();
}

// ---- routines ------------------------------------------------------------------------------

void Engine::StartRoutine(Component* owner, Routine routine, std::string name) {
    // An empty routine is ignored, even when its owner is inactive.
    if (!routine.handle()) return;
    if (owner->gameObject()->IsBeingDestroyed() || !owner->gameObject()->activeInHierarchy())
        throw std::logic_error(std::string("cannot start a routine on the inactive ") + owner->TypeName());
    auto entry = std::make_unique<RoutineEntry>();
    entry->routine = std::move(routine);
    entry->owner = Ref<Component>(owner);
    entry->name = std::move(name);
    // Entries live on the heap, so this pointer stays good even if the first step starts more
    // routines and _routines moves its storage.
    RoutineEntry* raw = entry.get();
    _routines.push_back(std::move(entry));
    // The first step runs at once.
    if (!Resume(*raw)) raw->stopped = true;
}

// Resumes a routine; false when it has ended (finished, failed or its owner is gone).
bool Engine::Resume(RoutineEntry& entry) {
    if (entry.stopped || !entry.owner) return false;
    auto h = entry.routine.handle();
    // Clears the finished wait, so the next one starts from a blank state instead of inheriting an
    // old deadline or predicate.
    h.promise().wait = {};
    h.resume();
    // An exception from the routine's body is kept in its promise, so it has to be fetched and
    // logged here rather than caught around resume().
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            Debug::Log(std::string(entry.owner ? entry.owner->TypeName() : "Routine") + " routine " +
                       entry.name + " failed: " + e.what());
        } catch (...) {
            Debug::LogError("A routine failed");
        }
        return false;
    }
    return !h.done();
}

void Engine::ResumeRoutines(bool endOfFrame) {
    // Routines started during this pass wait for their own next chance.
    size_t n = _routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *_routines[i];
        if (e.stopped) continue;
        if (!e.owner) {
            e.stopped = true;
            continue;
        }
        const WaitState& w = e.routine.handle().promise().wait;
        bool ready = false;
        switch (w.kind) {
        case WaitState::Kind::None:
            ready = false;
            break;
        case WaitState::Kind::EndOfFrame:
            // Each entry resumes at most once per pass, so a routine that waits again from
            // inside this pass ends up at the next frame's end.
            ready = endOfFrame;
            break;
        // A wait recorded with frame 5 is not ready during frame 5 and becomes ready in frame 6.
        case WaitState::Kind::NextFrame:
            ready = !endOfFrame && w.frame < _time.frameCount;
            break;
        // Counts scaled game time, so it stands still at a time scale of 0, while the Realtime
        // case below goes on.
        case WaitState::Kind::Seconds:
            ready = !endOfFrame && _time.time + kTimeEpsilon >= w.until;
            break;
        case WaitState::Kind::Realtime:
            ready = !endOfFrame && _time.realtime + kTimeEpsilon >= w.until;
            break;
        // The frame check comes first, so the predicate is not called in the frame where the wait
        // began. A wait with an empty predicate does not become ready.
        case WaitState::Kind::Until:
            ready = !endOfFrame && w.frame < _time.frameCount && w.predicate && w.predicate();
            break;
        case WaitState::Kind::Task:
            ready = !endOfFrame && w.task && w.task->done;
            break;
        }
        if (ready && !Resume(e)) e.stopped = true;
    }
    // Ended routines are removed only after the pass, because removing them inside the loop would
    // shift the entries still to be visited.
    _routines.erase(std::remove_if(_routines.begin(), _routines.end(), [](auto& e) { return e->stopped; }),
                    _routines.end());
}

// Sets a flag and frees nothing, since a routine may stop itself and its coroutine must not be
// destroyed while it runs. A null name matches every routine of the owner.
void Engine::StopRoutines(const Component* owner, const std::string* name) {
    for (auto& e : _routines)
        if (e->owner.Get() == owner && (!name || e->name == *name)) e->stopped = true;
}

int Engine::CountRoutines(const Component* owner, const std::string* name) const {
    int n = 0;
    for (auto& e : _routines)
        if (!e->stopped && e->owner.Get() == owner && (!name || e->name == *name)) ++n;
    return n;
}

void Engine::AddInvoke(Component* owner, std::function<void()> call, double seconds, std::string name) {
    // The deadline is in game time: 2 seconds asked for at time 10 are due at 12, and a changed
    // time scale shifts the real moment.
    _invokes.push_back({Ref<Component>(owner), std::move(call), _time.time + seconds, std::move(name)});
}

void Engine::RunInvokes() {
    // Calls added while this runs wait for the next frame, even with a delay of 0.
    size_t n = _invokes.size();
    for (size_t i = 0; i < n; ++i) {
        if (_invokes[i].cancelled || !_invokes[i].owner) {
            _invokes[i].cancelled = true;
            continue;
        }
        if (_time.time + kTimeEpsilon < _invokes[i].at) continue;
        // Marked before the call, so it is removed below and runs once even if it throws.
        _invokes[i].cancelled = true;
        // Copied because the call may add another delayed call, and a growing _invokes would move
        // the function while it runs.
        auto call = _invokes[i].call;
        Component* owner = _invokes[i].owner.Get();
        Guard(owner, "Invoke", call);
    }
    _invokes.erase(std::remove_if(_invokes.begin(), _invokes.end(), [](auto& e) { return e.cancelled; }),
                   _invokes.end());
}

void Engine::CancelInvokes(const Component* owner, const std::string* name) {
    // Only flags the entries; RunInvokes, which may be the caller further up, removes them at the
    // end of its pass.
    for (auto& e : _invokes)
        if (e.owner.Get() == owner && (!name || e.name == *name)) e.cancelled = true;
}

// ---- object functions ----------------------------------------------------------------------

void Destroy(GameObject* object) {
    if (object) Engine::Current().MarkDestroyed(object);
}
void Destroy(Component* component) {
    if (component) Engine::Current().MarkDestroyed(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) Engine::Current().DontDestroyOnLoad(object);
}

GameObject* Instantiate(const Template& templ, Transform* parent) {
    // The scope ends after the template has returned, so Awake sees the complete object. Inside an
    // outer scope, waking waits for that one to end.
    Engine::BuildScope scope;
    return templ(parent);
}

GameObject* Instantiate(const Template& templ, const Vector3& position, const Quaternion& rotation) {
    Engine::BuildScope scope;
    GameObject* g = templ(nullptr);
    // Placed while the scope is still open, so Awake already sees the final position and rotation.
    g->transform()->SetPosition(position);
    g->transform()->SetRotation(rotation);
    return g;
}

// Returns the earliest created match and passes over objects that are inactive or being destroyed.
GameObject* FindWithTag(const std::string& tag) {
    for (auto& o : Engine::Current().Objects())
        if (!o->IsBeingDestroyed() && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Current().Objects())
        if (!o->IsBeingDestroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// For "Canvas/Panel/Button" it looks for a root named "Canvas" and asks its transform for
// "Panel/Button". If several roots share the name, the next one is tried when the rest of the path
// is not found. Inactive objects are not filtered out here.
GameObject* FindObjectByPath(const std::string& path) {
    auto slash = path.find('/');
    std::string root = path.substr(0, slash);
    for (auto& o : Engine::Current().Objects()) {
        if (o->IsBeingDestroyed() || o->transform()->parent() || o->name() != root) continue;
        if (slash == std::string::npos) return o.get();
        if (Transform* t = o->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

// ---- scene manager facade ------------------------------------------------------------------

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    Engine::Current().RegisterScene(name, std::move(builder));
}
// Lets a caller test a name first, since both load functions throw std::invalid_argument for one
// that is not registered.
bool SceneManager::IsRegistered(const std::string& name) {
    return Engine::Current().IsSceneRegistered(name);
}
void SceneManager::LoadScene(const std::string& name) {
    Engine::Current().LoadScene(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Current().LoadSceneAsync(name);
}
Scene SceneManager::GetActiveScene() {
    return Engine::Current().ActiveScene();
}

} // namespace engine
