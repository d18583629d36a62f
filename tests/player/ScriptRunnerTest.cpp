#include "platform/engine/Clickable.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/AnalyticsClient.h"

#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

using namespace engine;
using player::HeadlessPlayer;
using player::ScriptRunner;

namespace {

// A stand-in for a button: clicks when a finger is lifted inside its rectangle.
class TapTarget : public Component, public Clickable {
    SKINSHELF_COMPONENT(TapTarget)
public:
    Action onClick;
    bool IsInteractable() const override { return true; }
    const Action& ClickEvent() const override { return onClick; }
    void Update() override {
        for (auto& t : Input::Touches())
            if (t.phase == TouchPhase::Ended && rectTransform()->WorldRect().Contains(t.position)) onClick.Invoke();
    }
};

class Counter : public Component {
    SKINSHELF_COMPONENT(Counter)
public:
    int presses = 0;
    void Press() {
        ++presses;
        Debug::Log("Pressed " + gameObject()->name());
        services::AnalyticsClient::Instance().ReportEvent("Button press");
    }
};

struct World {
    testsupport::TestServices testServices;
    HeadlessPlayer player;
    Counter* counter = nullptr;
    World() {
        Debug::SetEcho(false);
        Debug::ClearLines();
        services::AnalyticsClient::Instance().ClearReported();
        player.engine().RegisterScene("Next", [] {});
        player.engine().RegisterScene("Test", [this] {
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
            canvas->rectTransform()->SetPivot({0, 0});
            canvas->rectTransform()->SetRootSize({540, 960});
            counter = canvas->AddComponent<Counter>();
            for (auto [name, x] : {std::pair{"Left", 100.0f}, {"Right", 400.0f}}) {
                GameObject* b = GameObject::CreateUI(name, canvas->transform());
                b->rectTransform()->SetAnchors({0, 0}, {0, 0});
                b->rectTransform()->SetAnchoredPosition({x, 100});
                b->rectTransform()->SetSizeDelta({80, 40});
                auto* target = b->AddComponent<TapTarget>();
                target->onClick.AddListener(SKINSHELF_CALL(Counter, Press, counter));
            }
            GameObject* hidden = GameObject::CreateUI("Hidden", canvas->transform());
            hidden->AddComponent<TapTarget>()->onClick.AddListener("Counter.Hide", [] {});
            hidden->SetActive(false);
        });
        player.engine().LoadScene("Test");
        player.Frame();
    }
    ScriptRunner Run(const std::string& source) {
        ScriptRunner runner(source, "test.script");
        player.Run(runner, 600);
        return runner;
    }
};

} // namespace

TEST(ScriptRunner, PressesAndExpectationsDriveTheScene) {
    World w;
    auto r = w.Run("# a comment\n"
                   "expect-scene Test\n"
                   "press Canvas/Right\n"
                   "expect-log Pressed Canvas\n"
                   "press-action Counter.Press\n"
                   "press-first TapTarget 2\n"
                   "expect-event Button press\n"
                   "expect-active TapTarget\n"
                   "wait 0.5\n"
                   "frames 3\n");
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(w.counter->presses, 3);
}

TEST(ScriptRunner, WaitCountsGameTime) {
    World w;
    long long before = Time::FrameCount();
    auto r = w.Run("wait 1\n");
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(Time::FrameCount() - before, 60);
}

TEST(ScriptRunner, FailuresNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (auto c : {Case{"frames 1\nexpect-scene Menu\n", "test.script:2: expect-scene Menu: the active scene is 'Test'"},
                   Case{"jump 3\n", "test.script:1: jump 3: unknown command 'jump'"},
                   Case{"press Canvas/Hidden\n", "test.script:1: press Canvas/Hidden: no active object at 'Canvas/Hidden'"},
                   Case{"press-action Counter.Hide\n",
                        "test.script:1: press-action Counter.Hide: no visible, interactable button calls Counter.Hide"},
                   Case{"expect-event Open skin screen\n",
                        "test.script:1: expect-event Open skin screen: the event 'Open skin screen' was not reported"},
                   Case{"tap 10\n", "test.script:1: tap 10: missing y"},
                   Case{"frames many\n", "test.script:1: frames many: 'many' is not a number (frame count)"},
                   Case{"key hyperdrive\n", "test.script:1: key hyperdrive: unknown key 'hyperdrive'"},
                   Case{"expect-tag Player\n", "test.script:1: expect-tag Player: no active object tagged Player"}}) {
        World w;
        auto r = w.Run(c.script);
        EXPECT_TRUE(r.Failed()) << c.script;
        EXPECT_EQ(r.Error(), c.message);
    }
}

TEST(ScriptRunner, ExtraCommandsAndGestures) {
    World w;
    std::vector<Vector2> seen;
    int twoFingerFrames = 0;
    ScriptRunner r("pinch 270 480 100 200 4\ndrop /tmp/picture.png\n", "gestures");
    std::vector<std::string> dropped;
    r.AddCommand("drop", [&](const std::vector<std::string>& args, Engine&) {
        dropped = args;
        return std::vector<ScriptRunner::Step>{};
    });
    for (int i = 0; i < 20 && !r.Done(); ++i) {
        r.BeforeFrame(w.player.engine());
        w.player.Frame();
        if (Input::TouchCount() == 2) {
            ++twoFingerFrames;
            seen.push_back(Input::GetTouch(1).position - Input::GetTouch(0).position);
        }
        r.AfterFrame(w.player.engine());
    }
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/picture.png"});
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen.front().x, 100);
    EXPECT_FLOAT_EQ(seen.back().x, 200);
    EXPECT_EQ(twoFingerFrames, 6); // down, four moves, up
}
