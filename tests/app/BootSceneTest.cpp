/*
 * Runs the real boot scene beside stub menu and preview scenes in one engine, and checks what is
 * alive at three moments. The first checks see the splash while the boot scene is active, the next
 * follow the hand-over to the menu, and the last follow one more scene change. The order matters,
 * since each stage starts from the state the one before left.
 */
#include "app/AnalyticsEventSender.h"
#include "app/BlackScreen.h"
#include "app/LocalizationManager.h"
#include "catalogue/SkinBase.h"
#include "catalogue/SkinSelector.h"
#include "menu/PreviewScreenManager.h"
#include "platform/engine/Application.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counting, rather than looking for one, makes a second copy of a service fail the test as surely
// as a missing one.
template <class T> size_t Count() {
    return FindObjectsOfType<T>().size();
}

TEST(BootSceneTest, StartsTheServicesOfTheRunOnceAndMovesOnToTheMenu) {
    testsupport::TestServices testServices;
    TestEngine t;
    services::RecordingAnalyticsClient& client = testServices.Analytics();
    int menuBuilds = 0;
    // The stub counts its builds, so a menu loaded twice would show as 2 even though the active
    // scene's name would still be right.
    t.engine.RegisterScene("Menu", [&] { ++menuBuilds; });
    t.engine.RegisterScene("SkinPreview", [] {});
    t.Boot("Boot", scenes::BuildBootScene);

    // The splash shows the app's name while the menu loads.
    auto* name = FindObjectByPath("Splash/AppName");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<Text>()->text(), "Skinshelf");
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_EQ(client.Reported().size(), 1u);

    t.Frames(3);
    EXPECT_EQ(t.engine.ActiveScene().name, "Menu");
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_EQ(FindObjectByPath("Splash/AppName"), nullptr);
    // The services survived, one of each, and their holders point at them.
    EXPECT_EQ(Count<AnalyticsEventSender>(), 1u);
    EXPECT_EQ(Count<LocalizationManager>(), 1u);
    EXPECT_EQ(Count<SkinSelector>(), 1u);
    EXPECT_EQ(Count<SkinBase>(), 1u);
    EXPECT_EQ(Count<PreviewScreenManager>(), 1u);
    EXPECT_EQ(Count<BlackScreen>(), 1u);
    EXPECT_TRUE(AnalyticsEventSender::_instance && LocalizationManager::_instance &&
                SkinSelector::_instance && SkinBase::_instance && PreviewScreenManager::_instance);

    // And they stay across later scene changes.
    t.engine.LoadScene("SkinPreview");
    t.Frames(1);
    EXPECT_EQ(Count<SkinSelector>(), 1u);
    EXPECT_TRUE(AnalyticsEventSender::_instance);
}

} // namespace
