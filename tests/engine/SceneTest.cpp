/*
 * Checks when scenes are swapped, which objects survive, what the lookups find, and when newly
 * built objects wake. Scenes are registered as builder functions, and Boot runs the first one
 * within one frame, so a component made there has already had one Update when Boot returns.
 * Components count into variables owned by the test, which can still be read after their scene is
 * gone. The last test manages its own engine because it has to destroy it midway.
 */
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

using namespace engine;

namespace {
struct Counter : Component {
    SKINSHELF_COMPONENT(Counter)
public:
    // Must be set before the first Update, which writes through it unchecked. The builders set it
    // right after adding the component.
    int* updates = nullptr;
    void Update() override { ++*updates; }
};
} // namespace

TEST(Scenes, LoadAtOnceReplacesBeforeTheNextFrame) {
    TestEngine t;
    int oldUpdates = 0;
    t.engine.RegisterScene("B", [] { GameObject::Create("InB"); });
    t.Boot("A", [&] { GameObject::Create("InA")->AddComponent<Counter>()->updates = &oldUpdates; });
    EXPECT_EQ(oldUpdates, 1);
    // The request only takes effect in the next frame, so A is still active here. The swap then
    // comes before the updates: InA gets no second Update and the count stays at 1.
    SceneManager::LoadScene("B");
    EXPECT_EQ(SceneManager::GetActiveScene().name, "A");
    t.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_EQ(oldUpdates, 1);
    EXPECT_EQ(FindObjectByPath("InA"), nullptr);
    EXPECT_NE(FindObjectByPath("InB"), nullptr);
}

TEST(Scenes, BackgroundLoadKeepsTheCurrentSceneRunningAndSurvivorsStay) {
    TestEngine t;
    int oldUpdates = 0;
    int survivorUpdates = 0;
    t.engine.RegisterScene("B", [] { GameObject::Create("InB"); });
    t.Boot("A", [&] {
        GameObject::Create("InA")->AddComponent<Counter>()->updates = &oldUpdates;
        GameObject* keep = GameObject::Create("Keeper");
        keep->AddComponent<Counter>()->updates = &survivorUpdates;
        GameObject::Create("Child", keep->transform());
        // Keeping an object keeps its children too, which is why "Keeper/Child" is still found in
        // B.
        DontDestroyOnLoad(keep);
    });
    auto op = SceneManager::LoadSceneAsync("B");
    EXPECT_FALSE(op->isDone);
    int framesUntilDone = 0;
    // The limit of 10 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!op->isDone && framesUntilDone < 10) {
        t.Frames(1);
        ++framesUntilDone;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_GE(framesUntilDone, 2);
    EXPECT_GE(oldUpdates, 2); // the old scene ran at least one more frame after the request
    EXPECT_EQ(SceneManager::GetActiveScene().name, "B");
    EXPECT_NE(FindObjectByPath("Keeper/Child"), nullptr);
    int before = survivorUpdates;
    t.Frames(1);
    // Exactly one more: the survivor is neither skipped nor updated twice after the move.
    EXPECT_EQ(survivorUpdates, before + 1);
    EXPECT_EQ(FindObjectByPath("InA"), nullptr);
}

TEST(Scenes, FindByTagAndTypeSeeOnlyActiveLiveObjects) {
    TestEngine t;
    t.Boot("A", [] {
        GameObject* a = GameObject::Create("A");
        a->SetTag("Player");
        GameObject* b = GameObject::Create("B");
        b->SetTag("Player");
        b->AddComponent<Probe>();
        GameObject* hidden = GameObject::Create("Hidden");
        hidden->SetTag("Player");
        hidden->SetActive(false);
    });
    EXPECT_EQ(FindWithTag("Player")->name(), "A");
    // Three objects carry the tag, but the inactive one is left out.
    EXPECT_EQ(FindGameObjectsWithTag("Player").size(), 2u);
    EXPECT_EQ(FindObjectOfType<Probe>()->gameObject()->name(), "B");
    // No frame runs after this, so the next check shows that a destroyed object drops out of the
    // lookups at once.
    Destroy(FindWithTag("Player"));
    EXPECT_EQ(FindWithTag("Player")->name(), "B");
    EXPECT_EQ(FindWithTag("Nobody"), nullptr);
}

TEST(Scenes, InstantiateBuildsAFreshTreeAndWakesItAfterBuilding) {
    TestEngine t;
    t.Boot("A", [] {});
    // Records in Awake whether the label was already set, so the order of building and waking can
    // be checked later.
    struct Cell : Component {
        SKINSHELF_COMPONENT(Cell)
    public:
        Ref<GameObject> label;
        bool labelAtAwake = false;
        void Awake() override { labelAtAwake = static_cast<bool>(label); }
    };
    Template cellTemplate = [](Transform* parent) {
        GameObject* root = GameObject::Create("Cell", parent);
        // The component is added before its label exists. If Awake ran right here, labelAtAwake
        // would stay false; it has to wait until the template has returned.
        auto* cell = root->AddComponent<Cell>();
        cell->label = GameObject::Create("Label", root->transform());
        return root;
    };
    GameObject* parent = GameObject::Create("List");
    GameObject* a = Instantiate(cellTemplate, parent->transform());
    GameObject* b = Instantiate(cellTemplate, parent->transform());
    EXPECT_NE(a, b);
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_TRUE(a->GetComponent<Cell>()->labelAtAwake);
    // The template runs once per Instantiate, so each cell refers to its own label instead of
    // sharing one.
    EXPECT_NE(a->GetComponent<Cell>()->label.Get(), b->GetComponent<Cell>()->label.Get());
}

// Ending a scope may run while an exception unwinds, so it must not throw: a scope that outlives
// its engine is logged, and the program goes on.
TEST(Scenes, ABuildScopeThatOutlivesItsEngineIsLoggedNotThrown) {
    Debug::SetEcho(false);
    Debug::ClearLines();
    // Checked at compile time: a destructor that throws during unwinding would end the program.
    static_assert(std::is_nothrow_destructible_v<Engine::BuildScope>);
    auto engine = std::make_unique<Engine>();
    {
        Engine::BuildScope scope;
        GameObject::Create("Built")->AddComponent<Probe>();
        // The engine goes first and the scope ends at the closing brace, with an object still
        // waiting to be woken.
        engine.reset();
    }
    ASSERT_FALSE(Debug::Lines().empty());
    EXPECT_EQ(Debug::Lines().back(), "A build scope ended after its engine: nothing was woken");
}
