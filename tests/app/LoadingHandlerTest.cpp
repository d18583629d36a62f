/*
 * Checks that the loading bar measures seconds rather than frames, and that the next scene is
 * requested one second after the handler's creation, however full the bar is. The same behaviour
 * is tried at a fixed frame time, with the real loading scenes, and on a simulated clock that
 * moves as the frame scheduler asks. GoToScene is tested beside it as the direct way, which
 * changes scene without that delay.
 */
#include "app/LoadingHandler.h"
#include "app/GoToScene.h"
#include "platform/engine/FrameScheduler.h"
#include "platform/render/gl/FrameSignature.h"
#include "platform/ui/Image.h"
#include "scenes/Scenes.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(LoadingHandlerTest, FillsByTheFrameTimeAndRequestsTheNextSceneOneSecondAfterCreation) {
    // From 0.8 the bar is full after 6 frames of 1/30 s, yet the request is expected at the same
    // moment as from 0, so the delay cannot depend on the fill.
    for (float startFill : {0.0f, 0.8f}) {
        SCOPED_TRACE("starting fill " + std::to_string(startFill));
        TestEngine t;
        t.frameTime = 1.0 / 30;
        Image* bar = nullptr;
        t.engine.RegisterScene("Next", [] { GameObject::Create("NextContent"); });
        t.engine.RegisterScene("Loading", [&] {
            bar = GameObject::CreateUI("Bar", nullptr)->AddComponent<Image>();
            bar->SetFillAmount(startFill);
            auto* handler = GameObject::Create("LoadingHandler")->AddComponent<LoadingHandler>();
            handler->_progressBar = bar;
            handler->sceneName = "Next";
        });
        t.engine.LoadScene("Loading");

        t.Frames(15); // the creation frame and 14 more
        // Fifteen frames of 1/30 s add 0.5: a start of 0 gives 0.5, while 0.8 would give 1.3 and
        // is held at 1.
        EXPECT_NEAR(bar->fillAmount(), std::min(1.0f, startFill + 0.5f), 1e-4f);
        t.Frames(15);
        EXPECT_NEAR(bar->fillAmount(), 1.0f, 1e-4f);
        // The creation frame adds to the bar but does not count towards the delay. After 30 frames
        // the bar is full while only 29/30 s have passed since creation, so the request is still
        // one frame away.
        EXPECT_FALSE(t.engine.HasPendingSceneChange());
        t.Frames(1); // one second after the creation frame
        EXPECT_TRUE(t.engine.HasPendingSceneChange());
        EXPECT_EQ(t.engine.ActiveScene().name, "Loading");
        t.Frames(3);
        EXPECT_EQ(t.engine.ActiveScene().name, "Next");
    }
}

TEST(LoadingHandlerTest, TheLoadingScenesGoOnToTheirTargets) {
    const std::pair<void (*)(), const char*> cases[] = {
        {&scenes::BuildLoadingScreen, "MainScene"},
        {&scenes::BuildLoadingScreenToMenu, "Menu"},
    };
    for (auto [builder, target] : cases) {
        SCOPED_TRACE(target);
        TestEngine t;
        t.engine.RegisterScene(target, [] {});
        t.Boot("Loading", builder);
        auto* handler = FindObjectOfType<LoadingHandler>();
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->sceneName, target);
        EXPECT_EQ(handler->_progressBar->type(), Image::Type::Filled);
        EXPECT_NEAR(handler->_progressBar->fillAmount(), 1.0f / 60, 1e-4f);
        // The boot has already run the creation frame. Sixty more frames of 1/60 s reach the
        // request, and the last three leave time for the scene change.
        t.Frames(63);
        EXPECT_EQ(t.engine.ActiveScene().name, target);
    }
}

TEST(LoadingHandlerTest, TheDefaultTargetIsTheArScene) {
    EXPECT_EQ(LoadingHandler().sceneName, "MainScene");
}

TEST(GoToSceneTest, LoadsItsSceneAtOnce) {
    TestEngine t;
    t.engine.RegisterScene("Target", [] {});
    GoToScene* go = nullptr;
    t.Boot("Start", [&] { go = GameObject::Create("Button")->AddComponent<GoToScene>(); });
    go->_levelToLoad = "Target";
    go->Load();
    t.Frames(1);
    EXPECT_EQ(t.engine.ActiveScene().name, "Target");
}

} // namespace

namespace {

// The window loop's schedule (frames only while something changes or runs) against a clock that
// moves by each sleep or by 1/60 s a paced frame; "drawn" is a frame whose picture changed.
TEST(LoadingHandlerTest, UnderTheWindowLoopsScheduleTheBarFillsInItsSecondAndTheSceneHandsOver) {
    TestEngine t;
    double clock = 0;
    FrameScheduler scheduler([&] { return clock; });
    scheduler.BeginFrame();
    render::gl::FrameSignature last, next;
    t.engine.app().screenWidth = 540;
    t.engine.app().screenHeight = 960;
    t.engine.RegisterScene("Menu", [] { GameObject::Create("MenuContent"); });
    t.engine.RegisterScene("Loading", &scenes::BuildLoadingScreenToMenu);
    t.engine.LoadScene("Loading");
    double handedOver = -1, fullAt = -1;
    // The limit of 3 simulated seconds ends the loop if the scene never changes; handedOver then
    // stays at -1 and fails the check below.
    while (clock < 3 && handedOver < 0) {
        t.engine.Step(scheduler.BeginFrame());
        if (t.engine.ActiveScene().name == "Menu") handedOver = clock;
        // The handler is looked up anew in each round because it goes away with its scene, and
        // fullAt < 0 keeps the first moment the bar was full.
        if (auto* handler = FindObjectOfType<LoadingHandler>();
            handler && fullAt < 0 && handler->_progressBar->fillAmount() >= 1)
            fullAt = clock;
        next.Build(540, 960);
        bool drew = !(next == last);
        last.Swap(next);
        double wait = scheduler.WaitAfterFrame(t.engine, drew, false);
        ASSERT_LT(wait, 1) << "the loop would sleep through the load";
        // A wait of zero or less stands for a paced frame. Moving the clock by 1/60 s in that case
        // keeps it going forward, without which the loop might not end.
        clock += wait > 0 ? wait : 1.0 / 60;
    }
    EXPECT_NEAR(fullAt, 1.0, 2.0 / 60);
    EXPECT_GE(handedOver, 1.0);
    EXPECT_LE(handedOver, 1.0 + 4.0 / 60);
}

} // namespace
