/*
 * Runs short scripts against a small scene and checks what they pressed, how long they took and
 * the exact text of their errors. World registers the scene, whose two buttons both call one
 * Counter, and plays a frame before a script starts. A script command becomes touches, TapTarget
 * turns a lifted finger into a click, and Counter leaves a count, a log line and an analytics
 * event for the expectations to find. The last two tests drive a ScriptRunner of their own,
 * because stage handling and extra commands must be set up before the run.
 */
#include "platform/player/ScriptRunner.h"
#include "platform/engine/Clickable.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/services/AnalyticsClient.h"

#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

using namespace engine;
using player::HeadlessPlayer;
using player::ScriptRunner;

namespace {

// A stand-in for a button: clicks when a finger is lifted inside its rectangle.
class TapTarget : public Component, public Clickable {
    // Only the place of the release counts, not where the finger went down. The click runs inside
    // Update, so it needs a frame in which the touch has the phase Ended.
    SKINSHELF_COMPONENT(TapTarget)
public:
    Action onClick;
    bool IsInteractable() const override { return true; }
    // Gives access to the listeners, whose names, such as Counter.Press, are what press-action
    // searches for.
    const Action& ClickEvent() const override { return onClick; }
    void Update() override {
        for (auto& t : Input::Touches())
            if (t.phase == TouchPhase::Ended && rectTransform()->WorldRect().Contains(t.position))
                onClick.Invoke();
    }
};

class Counter : public Component {
    SKINSHELF_COMPONENT(Counter)
public:
    int presses = 0;
    void Press() {
        ++presses;
        // The counter sits on the canvas, so the line reads "Pressed Canvas" whichever button was
        // pressed.
        Debug::Log("Pressed " + gameObject()->name());
        services::AnalyticsClient::Instance().ReportEvent("Button press");
    }
};

// The services are declared before the player, so they are built first and destroyed last. The
// scene builder captures this, so a World must stay where it was built.
struct World {
    testsupport::TestServices testServices;
    HeadlessPlayer player;
    Counter* counter = nullptr;
    World() {
        Debug::SetEcho(false);
        // The log and the reported events are shared by the whole process. Without clearing them,
        // an expectation could be met by an earlier test.
        Debug::ClearLines();
        services::AnalyticsClient::Instance().ClearReported();
        player.engine().RegisterScene("Next", [] {});
        player.engine().RegisterScene("Test", [this] {
            GameObject* canvas = GameObject::CreateUI("Canvas", nullptr);
            // With the pivot at the lower left and a size of 540 x 960, positions on the canvas
            // are screen pixels counted from that corner.
            canvas->rectTransform()->SetPivot({0, 0});
            canvas->rectTransform()->SetRootSize({540, 960});
            counter = canvas->AddComponent<Counter>();
            for (auto [name, x] : {std::pair{"Left", 100.0f}, {"Right", 400.0f}}) {
                GameObject* b = GameObject::CreateUI(name, canvas->transform());
                b->rectTransform()->SetAnchors({0, 0}, {0, 0});
                b->rectTransform()->SetAnchoredPosition({x, 100});
                b->rectTransform()->SetSizeDelta({80, 40});
                auto* target = b->AddComponent<TapTarget>();
                // Both buttons call the same counter, so presses is the total for the scene and
                // does not tell Left from Right.
                target->onClick.AddListener(SKINSHELF_CALL(Counter, Press, counter));
            }
            // Has a listener but is inactive, so that pressing it by path and by action both have
            // to fail.
            GameObject* hidden = GameObject::CreateUI("Hidden", canvas->transform());
            hidden->AddComponent<TapTarget>()->onClick.AddListener("Counter.Hide", [] {});
            hidden->SetActive(false);
        });
        // The scene builder sets counter, so it is null until the scene has loaded.
        player.engine().LoadScene("Test");
        player.Frame();
    }
    // Returns the finished runner, so a test can read its error while the world it acted on is
    // still there.
    ScriptRunner Run(const std::string& source) {
        ScriptRunner runner(source, "test.script");
        player.Run(runner, 600);
        return runner;
    }
};

} // namespace

// expect-log and expect-event pass only because of the presses before them, so the order of the
// lines matters.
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
    // One each from press, press-action and press-first: the 2 after TapTarget does not mean two
    // presses.
    EXPECT_EQ(w.counter->presses, 3);
}

TEST(ScriptRunner, WaitCountsGameTime) {
    World w;
    // Read after World has played its own first frame, which must not count.
    long long before = Time::FrameCount();
    auto r = w.Run("wait 1\n");
    EXPECT_FALSE(r.Failed()) << r.Error();
    // A frame is 1/60 second of game time, so one second is exactly 60 frames, however fast the
    // test runs.
    EXPECT_EQ(Time::FrameCount() - before, 60);
}

TEST(ScriptRunner, FailuresNameTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    for (auto c :
         {Case{"frames 1\nexpect-scene Menu\n",
               "test.script:2: expect-scene Menu: the active scene is 'Test'"},
          Case{"jump 3\n", "test.script:1: jump 3: unknown command 'jump'"},
          Case{"press Canvas/Hidden\n",
               "test.script:1: press Canvas/Hidden: no active object at 'Canvas/Hidden'"},
          Case{
              "press-action Counter.Hide\n",
              "test.script:1: press-action Counter.Hide: no visible, interactable button calls Counter.Hide"},
          Case{"expect-event Open skin screen\n",
               "test.script:1: expect-event Open skin screen: the event 'Open skin screen' was not reported"},
          Case{"tap 10\n", "test.script:1: tap 10: missing y"},
          Case{"frames many\n", "test.script:1: frames many: 'many' is not a number (frame count)"},
          Case{"key hyperdrive\n", "test.script:1: key hyperdrive: unknown key 'hyperdrive'"},
          Case{"expect-tag Player\n", "test.script:1: expect-tag Player: no active object tagged Player"},
          // Numbers a script cannot mean are refused before they reach a cast or an allocation.
          Case{"frames 5.6e31\n", "test.script:1: frames 5.6e31: frame count must be a whole number from 0 "
                                  "to 10000000, not 5.6e31"},
          Case{"frames -3\n",
               "test.script:1: frames -3: frame count must be a whole number from 0 to 10000000, not -3"},
          Case{"frames 2.5\n",
               "test.script:1: frames 2.5: frame count must be a whole number from 0 to 10000000, not 2.5"},
          Case{"frames 1e999\n", "test.script:1: frames 1e999: '1e999' is out of range (frame count)"},
          Case{"wait nan\n", "test.script:1: wait nan: 'nan' is not a number (seconds)"},
          Case{"wait -1\n", "test.script:1: wait -1: seconds must be from 0 to 86400, not -1"},
          Case{"tap inf 10\n", "test.script:1: tap inf 10: 'inf' is out of range (x)"},
          Case{"tap 10 1e300\n", "test.script:1: tap 10 1e300: y must be from -1e+06 to 1e+06, not 1e300"},
          Case{"drag 0 0 10 10 1e9\n",
               "test.script:1: drag 0 0 10 10 1e9: frames must be a whole number from 0 to 100000, not 1e9"},
          Case{"pinch 0 0 -5 10 3\n",
               "test.script:1: pinch 0 0 -5 10 3: from must be from 0 to 1e+06, not -5"},
          Case{"press-first TapTarget 0\n",
               "test.script:1: press-first TapTarget 0: N must be a whole number from 1 to 10000000, not 0"},
          Case{"wait-scene Next -2\n",
               "test.script:1: wait-scene Next -2: seconds must be from 0 to 3600, not -2"},
          // Lines of only white space are blank, whatever the white space.
          Case{"\f\n\v\n\r\r\n \t\f\v\r\njump\n", "test.script:5: jump: unknown command 'jump'"}}) {
        // A new world per case, so the active scene is Test again and no event or log line is left
        // from the case before.
        World w;
        auto r = w.Run(c.script);
        EXPECT_TRUE(r.Failed()) << c.script;
        // Compares the whole text, so a change of wording in the runner must be made here too.
        EXPECT_EQ(r.Error(), c.message);
    }
}

TEST(ScriptRunner, PercentPositionsAreSharesOfTheScreen) {
    World w;
    // 540 x 960: the right button sits at (400, 100) with a size of 80 x 40.
    auto r = w.Run("tap 74.07% 10.42%\n");
    // 74.07% of 540 is about 400 and 10.42% of 960 about 100, the position of the right button.
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(w.counter->presses, 1);
}

TEST(ScriptRunner, AFailedStageIsSkippedWhenTheRunAsksForIt) {
    const char* script = "stage one\n"
                         "press-named Left\n"
                         "stage two\n"
                         "expect-scene Elsewhere\n"
                         "press-named Right\n"
                         "stage three\n"
                         "press-named Left\n"
                         "press-named Missing\n";
    for (bool skip : {true, false}) {
        World w;
        ScriptRunner r(script, "stages");
        // Must be set before the run, as must onStageEnd, or early stages would go unreported.
        r.SetSkipFailedStages(skip);
        std::vector<std::string> ended;
        // An empty error means the stage succeeded.
        r.onStageEnd = [&](const std::string& stage, const std::string& error) {
            ended.push_back(stage + ": " + (error.empty() ? "done" : error));
        };
        w.player.Run(r, 600);
        if (skip) {
            // With skipping on, failed stages reach only the callback; the run as a whole does not
            // count as failed.
            EXPECT_FALSE(r.Failed()) << r.Error();
            EXPECT_EQ(ended,
                      (std::vector<std::string>{
                          "one: done", "two: stages:4: expect-scene Elsewhere: the active scene is 'Test'",
                          "three: stages:8: press-named Missing: no active interface object named Missing"}));
            EXPECT_EQ(w.counter->presses, 2); // "two" stopped before its press
        } else {
            // Without skipping, the first error ends the run. The failed stage gets no callback,
            // and "three" never starts.
            EXPECT_EQ(r.Error(), "stages:4: expect-scene Elsewhere: the active scene is 'Test'");
            EXPECT_EQ(ended, std::vector<std::string>{"one: done"});
        }
    }
}

TEST(ScriptRunner, ExtraCommandsAndGestures) {
    World w;
    std::vector<Vector2> seen;
    int twoFingerFrames = 0;
    ScriptRunner r("pinch 270 480 100 200 4\ndrop /tmp/picture.png\n", "gestures");
    std::vector<std::string> dropped;
    // Added after the script was handed over but before the first frame, so command names are
    // looked up during the run. The handler gets the arguments without the command's name, and
    // returning no steps means there is nothing more to play.
    r.AddCommand("drop", [&](const std::vector<std::string>& args, Engine&) {
        dropped = args;
        return std::vector<ScriptRunner::Step>{};
    });
    // Plays the frames by hand, since the touches have to be read between Frame and AfterFrame.
    // The limit of 20 keeps a script that does not finish from looping forever.
    for (int i = 0; i < 20 && !r.Done(); ++i) {
        r.BeforeFrame(w.player.engine());
        w.player.Frame();
        if (Input::TouchCount() == 2) {
            ++twoFingerFrames;
            // The vector from the first finger to the second: its x is the pinch's width, 100 at
            // the start and 200 at the end.
            seen.push_back(Input::GetTouch(1).position - Input::GetTouch(0).position);
        }
        r.AfterFrame(w.player.engine());
    }
    EXPECT_FALSE(r.Failed()) << r.Error();
    EXPECT_EQ(dropped, std::vector<std::string>{"/tmp/picture.png"});
    // front() and back() need an element, and two are needed to see a change.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen.front().x, 100);
    EXPECT_FLOAT_EQ(seen.back().x, 200);
    // The frame of the lift counts as well, because ended touches are still listed in it.
    EXPECT_EQ(twoFingerFrames, 6); // down, four moves, up
}
