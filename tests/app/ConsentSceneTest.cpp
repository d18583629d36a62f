// The consent window as the menu scene builds it, filled in through its controls.
#include "app/PrivacyPolicy.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/player/ScriptRunner.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/Scenes.h"
#include "tests/support/AppWorld.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace engine;

namespace {

// Runs the scenes in a headless player and drives them by script. Stored settings are wiped before
// and after each test, since a saved consent would change how the next one starts. Both scenes are
// registered before Boot is loaded, so that a change to Menu finds its builder.
struct ConsentSceneTest : ::testing::Test, testsupport::AppWorld {
    services::RecordingAnalyticsClient& client = analytics;

    void SetUp() override {
        Resources::SetRoot(testsupport::ResourcesDir());
        PlayerPrefs::DeleteAll();
        EventSystem::Install(player.engine());
        player.engine().RegisterScene("Boot", scenes::BuildBootScene);
        player.engine().RegisterScene("Menu", scenes::BuildMenuScene);
        player.engine().LoadScene("Boot");
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
    void Run(const std::string& script) {
        player::ScriptRunner runner(script, "consent");
        // A failed script is reported with its error, but the test goes on to its own checks.
        EXPECT_TRUE(player.Run(runner, 600)) << runner.Error();
    }
};

// A printf format taking day, month and year in that order; each field is pressed first so that
// the typing goes to it.
const char* kFields = "frames 5\n"
                      "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day\n"
                      "type %s\n"
                      "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Month\n"
                      "type %s\n"
                      "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Year\n"
                      "type %s\n"
                      "press-action PrivacyPolicy.CloseWindow\n"
                      "frames 2\n";

std::string Fill(const char* day, const char* month, const char* year) {
    // The filled script is about 250 characters long; snprintf would cut a longer one at the
    // buffer's end.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, kFields, day, month, year);
    return buffer;
}

TEST_F(ConsentSceneTest, ARealBirthDatePassesAndTheWindowStaysClosed) {
    Run(Fill("15", "6", "2000") + "expect-event Screen passed: privacy policy\n");
    EXPECT_FALSE(FindObjectByPath("OverlayCanvas/PrivacyPolicy/Window")->activeSelf());
    // The refused date below leaves this at 0, so 1 marks an accepted one.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch"), 1);
}

TEST_F(ConsentSceneTest, ARefusedDateShowsTheErrorPanelUntilItIsClosed) {
    // The day field empties 35 when its edit ends; the empty day then makes no date.
    Run(Fill("35", "6", "2000"));
    EXPECT_TRUE(FindObjectByPath("OverlayCanvas/PrivacyPolicy/BadAgeError")->activeSelf());
    EXPECT_TRUE(FindObjectByPath("OverlayCanvas/PrivacyPolicy/Window")->activeSelf());
    EXPECT_FALSE(client.WasReported("Screen passed: privacy policy"));
    // A second script continues in the same player, with the error panel still open from the
    // first.
    Run("press-action PrivacyPolicy.Close\nframes 1\n");
    EXPECT_FALSE(FindObjectByPath("OverlayCanvas/PrivacyPolicy/BadAgeError")->activeSelf());
    // Closing the error does not count as consent. SetUp cleared the settings, so a key never
    // written also reads as 0.
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch"), 0);
}

} // namespace
