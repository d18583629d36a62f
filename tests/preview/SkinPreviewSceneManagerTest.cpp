#include "preview/SkinPreviewSceneManager.h"
#include "platform/engine/Application.h"
#include "platform/services/desktop/DesktopArAvailability.h"
#include "tests/preview/PreviewTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using engine::GameObject;
using previewtest::World;
using Events = std::vector<std::string>;

namespace {

// An AR SDK whose check ends when the test says so, or cannot start at all.
class ScriptedAr : public services::ArAvailability {
public:
    // Makes the call itself throw, before any task exists. This is a different path from a task
    // that ends with an exception.
    bool failToStart = false;
    // One source per call, in call order, so checks[0] belongs to the first press. Tasks already
    // handed out must stay tied to their sources when the vector grows.
    std::vector<engine::TaskCompletionSource<int>> checks;
    engine::Task<int> CheckAvailability() override {
        if (failToStart) throw std::runtime_error("the AR SDK cannot run here");
        checks.emplace_back();
        return checks.back().GetTask();
    }
};

struct NavigationWorld : World {
    ScriptedAr ar;
    GameObject* window = nullptr;
    SkinPreviewSceneManager* manager = nullptr;

    NavigationWorld() {
        // The service is held as a plain pointer to a member of this world, so it has to be put
        // back before that member is destroyed. The destructor does this.
        services::ArAvailability::SetInstance(&ar);
        for (const char* name : {"SkinPreview", "LoadingScreen", "LoadingScreenToMenu"})
            engine.RegisterScene(name, [this, name] {
                // The two loading scenes stay empty. They are registered only so that a load has
                // somewhere to go.
                if (std::string(name) != "SkinPreview") return;
                window = GameObject::Create("PlayServicesWindow");
                // Hidden from the start, so that an active window later on can only be the
                // manager's doing.
                window->SetActive(false);
                manager = GameObject::Create("Navigation")->AddComponent<SkinPreviewSceneManager>();
                manager->_playServicesWindow = window;
            });
        // The sender comes before the scene so that it is running when the manager first reports.
        // The record is cleared once more after the first scene frame, so tests see only what they
        // cause.
        AddSender();
        engine.LoadScene("SkinPreview");
        Frame();
        analytics.ClearReported();
    }
    ~NavigationWorld() { services::ArAvailability::SetInstance(&testServices.bundle.ArAvailability()); }
    std::string Scene() const { return engine.ActiveScene().name; }
};

} // namespace

TEST(SkinPreviewSceneManager, ActsOnEveryAvailabilityStatus) {
    // One row per status. A failed task ends like 0, 1 and 2; 202 and 203 go on to AR without the
    // window; 204 does neither and adds no outcome event.
    struct Case {
        std::optional<int> status; // none: the check's task fails
        bool window;
        Events events;
        std::string scene;
    } cases[] = {
        {0, true, {"Go to AR button press", "Unknow ar checking"}, "SkinPreview"},
        {1, true, {"Go to AR button press", "Unknow ar checking"}, "SkinPreview"},
        {2, true, {"Go to AR button press", "Unknow ar checking"}, "SkinPreview"},
        {std::nullopt, true, {"Go to AR button press", "Unknow ar checking"}, "SkinPreview"},
        {100, true, {"Go to AR button press", "Device not support ar core"}, "SkinPreview"},
        {201, true, {"Go to AR button press", "Not installed play services"}, "SkinPreview"},
        {202, false, {"Go to AR button press"}, "LoadingScreen"},
        {203, false, {"Go to AR button press"}, "LoadingScreen"},
        {204, false, {"Go to AR button press"}, "SkinPreview"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status ? std::to_string(*c.status) : "a failed check");
        // A fresh world for each row, since a row may leave the scene or open the window.
        NavigationWorld w;
        w.manager->GoToAr();
        w.Frames(3); // the check is still running: nothing happens yet
        EXPECT_EQ(w.Events(), Events{"Go to AR button press"});
        EXPECT_FALSE(w.window->activeSelf());
        ASSERT_EQ(w.ar.checks.size(), 1u);
        if (c.status)
            w.ar.checks[0].SetResult(*c.status);
        else
            w.ar.checks[0].SetException(std::make_exception_ptr(std::runtime_error("check failed")));
        // Room for the manager to notice the finished task and for a scene load to complete.
        w.Frames(2);
        EXPECT_EQ(w.Events(), c.events);
        EXPECT_EQ(w.Scene(), c.scene);
        // The window belongs to the preview scene, so its pointer is read only while that scene is
        // still the active one.
        if (c.scene == "SkinPreview") {
            EXPECT_EQ(w.window->activeSelf(), c.window);
        }
        // A failed check has no status of its own and is looked up in the log as 0.
        EXPECT_TRUE(engine::Debug::Contains(std::to_string(c.status.value_or(0)))) << "the status is logged";
    }
}

TEST(SkinPreviewSceneManager, ACheckThatCannotStartShowsTheWindowAndNoOutcome) {
    NavigationWorld w;
    w.ar.failToStart = true;
    w.manager->GoToAr();
    // Checked before any frame: the exception is handled inside the press itself.
    EXPECT_TRUE(w.window->activeSelf());
    w.Frames(3);
    // Only the press is reported here, unlike a check that starts and then fails, which also
    // reports an unknown result.
    EXPECT_EQ(w.Events(), Events{"Go to AR button press"});
    w.manager->Close();
    EXPECT_FALSE(w.window->activeSelf());
    w.manager->Close(); // closing a hidden window changes nothing
    EXPECT_FALSE(w.window->activeSelf());
}

TEST(SkinPreviewSceneManager, EveryPressRunsItsOwnCheck) {
    NavigationWorld w;
    w.manager->GoToAr();
    w.manager->GoToAr();
    ASSERT_EQ(w.ar.checks.size(), 2u);
    // The second check is finished first, yet the expected events put the first press's outcome
    // (100) before the second's (201): both are picked up in the same frame, in press order.
    w.ar.checks[1].SetResult(201);
    w.ar.checks[0].SetResult(100);
    w.Frame();
    EXPECT_EQ(w.Events(), (Events{"Go to AR button press", "Go to AR button press",
                                  "Device not support ar core", "Not installed play services"}));
}

TEST(SkinPreviewSceneManager, DesktopCheckAnswersItsSettingAfterThePress) {
    NavigationWorld w;
    // Replaces the scripted service that the world's constructor installed.
    services::ArAvailability::SetInstance(&w.testServices.bundle.ArAvailability()); // the desktop form
    // The result is read without stepping a frame, so the desktop task is already complete when
    // returned. With no setting stored it answers 203.
    EXPECT_EQ(services::ArAvailability::Instance().CheckAvailability().Result(), 203);
    EXPECT_EQ(services::DesktopArAvailability(100).CheckAvailability().Result(), 100)
        << "the command line's choice";
    engine::PlayerPrefs::SetInt(services::DesktopArAvailability::kStatusKey, 201);
    w.manager->GoToAr();
    // Even a task that is complete at once is acted on only in the next frame, which keeps the
    // order of the two events fixed.
    EXPECT_EQ(w.Events(), Events{"Go to AR button press"})
        << "the outcome never comes before the press event";
    w.Frame();
    EXPECT_EQ(w.Events(), (Events{"Go to AR button press", "Not installed play services"}));
    EXPECT_TRUE(w.window->activeSelf());
}

TEST(SkinPreviewSceneManager, BackReportsThenLoadsTheMenuLoaderInTheBackground) {
    NavigationWorld w;
    w.manager->Back();
    EXPECT_EQ(w.Events(), Events{"Go back"});
    // The load has only been requested here; the old scene stays active until frames have run.
    EXPECT_EQ(w.Scene(), "SkinPreview");
    w.Frames(3);
    EXPECT_EQ(w.Scene(), "LoadingScreenToMenu");
}

TEST(SkinPreviewSceneManager, StorePageComesFromASetting) {
    NavigationWorld w;
    w.manager->GoToPlayerServices();
    // Stored between two presses: the first opens the default address, the second the stored one,
    // so the setting is read at each press.
    engine::PlayerPrefs::SetString("ArServicesStoreUrl", "https://example.org/ar");
    w.manager->GoToPlayerServices();
    EXPECT_EQ(w.engine.app().openedUrls, (std::vector<std::string>{SkinPreviewSceneManager::kDefaultStoreUrl,
                                                                   "https://example.org/ar"}));
    EXPECT_EQ(w.Scene(), "SkinPreview");
}
