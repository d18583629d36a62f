#include "app/WaitPopUpHandler.h"
#include "platform/engine/Time.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// The scene's waiting pop-up, stepped at 60 frames per second.
struct WaitPopUpTest : ::testing::Test {
    TestEngine t;
    WaitPopUpHandler* handler = nullptr;

    void SetUp() override {
        t.Boot("Scene", [this] {
            GameObject* overlay = kit::MakeCanvas("Overlay", 10);
            handler = scenes::BuildWaitPopUp(overlay->transform())->GetComponent<WaitPopUpHandler>();
        });
    }
    void Seconds(double s) { t.Frames(static_cast<int>(std::lround(s * 60))); }
    bool Shown() const { return handler->_window->activeSelf(); }
    const std::string& Message() const { return handler->_text->text(); }
};

TEST_F(WaitPopUpTest, ShowsTheTextForItsTimeAndLetsTapsThrough) {
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(WaitPopUpHandler::_instance.Get(), handler);
    EXPECT_FALSE(Shown());
    handler->ActivateWithTimer("Saving", 1.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Message(), "Saving");
    EXPECT_FALSE(handler->_window->GetComponent<Image>()->raycastTarget());
    Seconds(0.9);
    EXPECT_TRUE(Shown());
    Seconds(0.2);
    EXPECT_FALSE(Shown());
}

TEST_F(WaitPopUpTest, OverlappingCallsEachKeepTheirOwnTimer) {
    // A second timer replaces the text at once; the first timer still hides the window.
    handler->ActivateWithTimer("First", 1.0f);
    Seconds(0.5);
    handler->ActivateWithTimer("Second", 2.0f);
    EXPECT_EQ(Message(), "Second");
    Seconds(0.6);
    EXPECT_FALSE(Shown());
    Seconds(1.5);
    EXPECT_FALSE(Shown());

    // DeActivate hides at once; the timer's own hide later changes nothing.
    handler->ActivateWithTimer("Third", 1.0f);
    Seconds(0.3);
    handler->DeActivate();
    EXPECT_FALSE(Shown());
    Seconds(1.0);
    EXPECT_FALSE(Shown());

    // Activate during a timer shows its text, and the timer still hides the window.
    handler->ActivateWithTimer("Fourth", 1.0f);
    Seconds(0.5);
    handler->Activate("Until told");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Message(), "Until told");
    Seconds(0.6);
    EXPECT_FALSE(Shown());
}

TEST_F(WaitPopUpTest, TheWaitIsInGameTime) {
    Time::SetTimeScale(0.5f);
    handler->ActivateWithTimer("Slow", 1.0f);
    Seconds(1.5);
    EXPECT_TRUE(Shown());
    Seconds(0.6);
    EXPECT_FALSE(Shown());
    Time::SetTimeScale(1.0f);
}

} // namespace
