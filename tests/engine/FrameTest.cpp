/*
 * Checks the order of the steps in a frame and what becomes of objects, references and routines
 * when something throws, is destroyed or is switched off. In the order test a component, a
 * renderer and an engine system append to one shared list, which is then compared with the
 * expected sequence. Boot registers a scene and runs its first frame, so the tests' own frame
 * counts start after that one. Lists and renderers that the engine calls into are declared before
 * it, so that they outlive it.
 */
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class RecordingRenderer : public FrameRenderer {
public:
    std::vector<std::string>* log = nullptr;
    void DrawFrame() override { log->push_back("Draw"); }
};

class Recorder : public Component {
    SKINSHELF_COMPONENT(Recorder)
public:
    std::vector<std::string>* log = nullptr;
    bool destroyAfterFirstFrame = false;

    // There is no check for a null log, so the builder must set it before Awake runs.
    void Awake() override { log->push_back("Awake"); }
    void OnEnable() override { log->push_back("OnEnable"); }
    void Start() override {
        log->push_back("Start");
        StartCoroutine(NextFrameRoutine(), "next");
        StartCoroutine(EndOfFrameRoutine(), "end");
        // A delay of 0 does not run the call in place: it comes after Update in the same frame.
        Invoke([this] { log->push_back("Invoke"); }, 0);
    }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    void OnDisable() override { log->push_back("OnDisable"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }

    Routine NextFrameRoutine() {
        co_await NextFrame{};
        log->push_back("NextFrame");
    }
    Routine EndOfFrameRoutine() {
        co_await WaitForEndOfFrame{};
        log->push_back("EndOfFrame");
        Destroy(gameObject());
    }
};

class Dispatcher : public EngineSystem {
public:
    std::vector<std::string>* log = nullptr;
    void Dispatch() override { log->push_back("Dispatch"); }
};

} // namespace

TEST(Frame, StepsRunInTheDocumentedOrder) {
    std::vector<std::string> log;
    RecordingRenderer renderer;
    TestEngine t;
    renderer.log = &log;
    t.engine.SetRenderer(&renderer);
    auto dispatcher = std::make_unique<Dispatcher>();
    // Set before the move, since the engine owns the dispatcher afterwards.
    dispatcher->log = &log;
    t.engine.AddSystem(std::move(dispatcher));

    t.Boot("Scene", [&log] {
        auto* r = GameObject::Create("Recorder")->AddComponent<Recorder>();
        r->log = &log; // wired before Awake: the scene is one build
    });
    // No object is left by now, so this second frame adds just the last Dispatch and Draw.
    t.Frames(1);

    // Frame 1 builds the scene and runs it; the end-of-frame routine destroys the object, which
    // is freed at the end of that same frame. The next-frame routine never resumes, being the
    // routine of a destroyed object.
    std::vector<std::string> expected = {"Awake",     "OnEnable",   "Start", "Dispatch",   "Update",
                                         "Invoke",    "LateUpdate", "Draw",  "EndOfFrame", "OnDisable",
                                         "OnDestroy", "Dispatch",   "Draw"};
    EXPECT_EQ(log, expected);
}

TEST(Frame, AwakeSeesReferencesWiredByTheBuilder) {
    TestEngine t;
    struct Holder : Component {
        SKINSHELF_COMPONENT(Holder)
    public:
        Ref<GameObject> target;
        bool sawTarget = false;
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Holder* holder = nullptr;
    t.Boot("Scene", [&] {
        holder = GameObject::Create("A")->AddComponent<Holder>();
        // Wired after AddComponent has returned, so sawTarget becomes true just when Awake is held
        // back until the builder has got this far.
        holder->target = GameObject::Create("B");
    });
    EXPECT_TRUE(holder->sawTarget);
}

TEST(Frame, AnErrorInUpdateIsLoggedAndTheNextFrameRuns) {
    TestEngine t;
    struct Faulty : Component {
        SKINSHELF_COMPONENT(Faulty)
    public:
        int updates = 0;
        int afterThrow = 0;
        void Update() override {
            ++updates;
            if (updates == 1) throw std::runtime_error("index outside the list");
            ++afterThrow;
        }
    };
    Faulty* f = nullptr;
    t.Boot("Scene", [&] { f = GameObject::Create("F")->AddComponent<Faulty>(); });
    t.Frames(2);
    // Boot ran one frame and Frames(2) two more: three updates, of which the first threw before
    // reaching afterThrow.
    EXPECT_EQ(f->updates, 3);
    EXPECT_EQ(f->afterThrow, 2);
    ASSERT_FALSE(Debug::Lines().empty());
    EXPECT_EQ(Debug::Lines().front(), "Faulty.Update failed: index outside the list");
}

namespace {
class PickerPump : public EngineSystem {
public:
    void Dispatch() override { throw std::runtime_error("the picker went away"); }
};
} // namespace

TEST(Frame, AFailingEngineSystemIsNamedInTheLog) {
    TestEngine t;
    t.engine.AddSystem(std::make_unique<PickerPump>());
    t.Boot("Scene", [] {});
    EXPECT_TRUE(Debug::Contains("PickerPump.Dispatch failed: the picker went away"));
}

TEST(Frame, RefEmptiesWhenTheObjectIsFreed) {
    TestEngine t;
    t.Boot("Scene", [] {});
    GameObject* g = GameObject::Create("G");
    Probe* p = g->AddComponent<Probe>();
    Ref<GameObject> ref(g);
    Ref<Probe> cref(p);
    EXPECT_TRUE(ref);
    Destroy(g);
    // g can still be read here, as the object is freed at the end of the next frame, though
    // FindObjectOfType already passes it over. After Frames(1), g and p dangle and just the Refs
    // may be used.
    EXPECT_TRUE(g->IsBeingDestroyed());
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    t.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(cref);
    EXPECT_THROW(ref->name(), MissingReferenceError);
}

TEST(Frame, DeactivationDisablesAndStopsRoutines) {
    std::vector<std::string> steps; // outlives the engine, whose teardown still calls OnDestroy
    TestEngine t;
    Probe* p = nullptr;
    t.Boot("Scene", [&] {
        p = GameObject::Create("P")->AddComponent<Probe>([&](const char* s) { steps.push_back(s); });
    });
    struct Counter {
        static Routine Tick(int* n) {
            for (;;) {
                co_await NextFrame{};
                ++*n;
            }
        }
    };
    int ticks = 0;
    p->StartCoroutine(Counter::Tick(&ticks), "tick");
    t.Frames(2);
    EXPECT_EQ(ticks, 2);
    steps.clear();
    p->gameObject()->SetActive(false);
    t.Frames(3);
    // Deactivation stopped the routine, so three more frames leave the count at 2.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(steps, std::vector<std::string>{"OnDisable"});
    p->gameObject()->SetActive(true);
    // No frame runs between SetActive and this check, so OnEnable is called inside SetActive
    // itself.
    EXPECT_EQ(steps, (std::vector<std::string>{"OnDisable", "OnEnable"}));
}
