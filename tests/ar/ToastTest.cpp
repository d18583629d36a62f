// Toasts: a log line, and a pill on screen that goes by itself.
#include "platform/engine/Application.h"
#include "platform/services/desktop/ScreenToast.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/ar/ArTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using artest::ArFixture;

namespace {

// Returns the first live match, or null. Objects already marked for destruction are skipped, since
// they can still be in the list after a scene change and would pass for survivors.
GameObject* FindNamed(Engine& engine, const std::string& name) {
    for (auto& o : engine.Objects())
        if (!o->IsBeingDestroyed() && o->name() == name) return o.get();
    return nullptr;
}

} // namespace

TEST(Toast, EveryToastIsALogLineOfItsText) {
    ArFixture t;
    services::RecordingToast toast;
    toast.Show("Camera permission is needed to run this application.");
    EXPECT_EQ(Debug::Lines().back(), "Camera permission is needed to run this application.");
    EXPECT_EQ(toast.Shown().size(), 1u);
}

TEST(ScreenToast, ShowsAPillNearTheBottomThatFadesAfterAboutTwoSecondsAndSurvivesSceneChanges) {
    ArFixture t;
    t.engine().RegisterScene("A", [] { GameObject::Create("InA"); });
    t.engine().RegisterScene("B", [] { GameObject::Create("InB"); });
    t.engine().LoadScene("A");
    t.Frames(1);

    // Shown while scene A is current, so that loading B below tests whether the toast's objects
    // outlive the scene they were made in.
    services::ScreenToast toast;
    toast.Show("ARCore encountered a problem connecting.  Please start the app again.");
    EXPECT_TRUE(Debug::Contains("ARCore encountered a problem connecting.  Please start the app again."));
    GameObject* root = FindNamed(t.engine(), "Toast");
    ASSERT_NE(root, nullptr);
    EXPECT_GT(root->GetComponent<Canvas>()->sortingOrder(), 100);
    GameObject* pill = root->transform()->Find("Pill")->gameObject();
    EXPECT_TRUE(pill->activeSelf());
    EXPECT_EQ(pill->transform()->Find("Text")->gameObject()->GetComponent<Text>()->text(),
              "ARCore encountered a problem connecting.  Please start the app again.");
    Rect r = pill->rectTransform()->WorldRect();
    // The y axis runs upwards, so this is the lowest 30 percent of the screen: on one 960 pixels
    // high, a centre below 288.
    EXPECT_LT(r.center().y, Screen::Height() * 0.3f);
    EXPECT_NEAR(r.center().x, Screen::Width() * 0.5f, 1.0f);

    t.engine().LoadScene("B");
    t.Wait(1.5);
    // The same pointer as before, so the root was kept and not built anew for scene B.
    EXPECT_EQ(FindNamed(t.engine(), "Toast"), root);
    EXPECT_TRUE(pill->activeSelf());
    EXPECT_FLOAT_EQ(pill->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    // Counted from Show, the pill is opaque at 1.5 seconds, partly faded at 2.4 and switched off
    // at 2.9. Only the pill is switched off; the root stays for the next toast.
    t.Wait(0.9);
    EXPECT_LT(pill->GetComponent<CanvasGroup>()->alpha(), 1.0f);
    t.Wait(0.5);
    EXPECT_FALSE(pill->activeSelf());

    // The next toast uses the same pill.
    toast.Show("Again");
    EXPECT_TRUE(pill->activeSelf());
    // Counts every object of that name instead of using FindNamed, which stops at the first match
    // and would miss a second root.
    int roots = 0;
    for (auto& o : t.engine().Objects())
        if (o->name() == "Toast") ++roots;
    EXPECT_EQ(roots, 1);
}
