/*
 * Loads a scene holding just the permission component several times in one engine and looks at the
 * events, the dialog count and two saved flags after a load. FirstPremission becomes 1 at the
 * first load, with or without the permission, and no second dialog follows. AllowFiles becomes 1
 * only when the grant is reported, and that report is not repeated.
 */
#include "app/PermisionsRequest.h"
#include "app/AnalyticsEventSender.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/TestServices.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

struct PermisionsRequestTest : ::testing::Test {
    testsupport::TestServices testServices;
    TestEngine t;
    services::RecordingAnalyticsClient& client = testServices.Analytics();
    services::DesktopPermissions& permissions = testServices.Permissions();

    void SetUp() override {
        PlayerPrefs::DeleteAll();
        t.Boot("Boot", [] {
            GameObject* sender = GameObject::Create("Analytics");
            // The sender has to outlive the boot scene, since the menu loads that follow create no
            // sender of their own.
            DontDestroyOnLoad(sender);
            sender->AddComponent<AnalyticsEventSender>();
        });
        t.engine.RegisterScene("Menu",
                               [] { GameObject::Create("Request")->AddComponent<PermisionsRequest>(); });
    }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
    // One creation of the component (a load of its scene); the events it reported.
    std::vector<std::string> LoadMenu() {
        // Clearing first drops what the boot or an earlier load reported, so the result holds this
        // load's events alone.
        client.ClearReported();
        t.engine.LoadScene("Menu");
        t.Frames(1);
        return client.Reported();
    }
};

TEST_F(PermisionsRequestTest, AGrantedPermissionIsReportedOnceWithoutADialog) {
    EXPECT_EQ(LoadMenu(), std::vector<std::string>{"Allow access to files"});
    EXPECT_EQ(permissions.RequestCount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstPremission"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AllowFiles"), 1);
    EXPECT_TRUE(LoadMenu().empty());
}

TEST_F(PermisionsRequestTest, AMissingPermissionIsAskedForOnceAndItsGrantReportedNextTime) {
    // The permission counts as granted unless denied, as the test above relies on, so this must
    // come before the menu loads.
    permissions.Deny(kStorage);
    EXPECT_TRUE(LoadMenu().empty());
    EXPECT_EQ(permissions.RequestCount(), 1);
    EXPECT_EQ(permissions.PendingRequests(), std::vector<std::string>{kStorage});
    EXPECT_EQ(PlayerPrefs::GetInt("FirstPremission"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AllowFiles"), 0);

    // Refused: not asked again here, nothing reported.
    permissions.Answer(kStorage, false);
    EXPECT_TRUE(LoadMenu().empty());
    EXPECT_EQ(permissions.RequestCount(), 1);

    // Granted later (the export asks again): reported at the next creation.
    permissions.Answer(kStorage, true);
    EXPECT_EQ(LoadMenu(), std::vector<std::string>{"Allow access to files"});
    EXPECT_EQ(permissions.RequestCount(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AllowFiles"), 1);
}

} // namespace
