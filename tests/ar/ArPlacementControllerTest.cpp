// Placing the character with a tap, and the session watch.
#include "ar/ArPlacementController.h"
#include "platform/engine/Application.h"
#include "platform/services/ArAnchor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/ar/ArTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using artest::ArFixture;

namespace {

// Points of the still room, as the AR camera sees them.
const Vector3 kFloorPoint{0.2f, 0, 3.0f};
// Lies 0.8 to the side of the first floor point and 0.6 nearer, a distance of 1.0. The tolerance
// of 0.1 on positions therefore tells which of the two taps placed the character.
const Vector3 kOtherFloorPoint{-0.6f, 0, 2.4f};
const Vector3 kWallPoint{0.3f, 1.0f, 6.0f};
// Stands 0.6 above the floor. A tap here is answered by feature points and not by a plane, which
// leads to the third template.
const Vector3 kCrateTop{-1.8f, 0.6f, 5.4f};

// A template that makes an object named after it.
Template Named(const std::string& name) {
    // The name is captured by copy, because the template is called at a later tap, when the
    // argument is long gone.
    return [name](Transform* parent) { return GameObject::Create(name, parent); };
}

// Answers every raycast with one prepared hit.
class ScriptedSession : public services::SimulatedArSession {
public:
    using SimulatedArSession::SimulatedArSession;
    // The screen position is ignored, so a tap's place does not affect the result. The filter is
    // noted even when there is no hit, so the length of filters is the number of raycasts made.
    bool Raycast(float, float, int filter, services::TrackableHit& out) override {
        filters.push_back(filter);
        if (!hit) return false;
        out = *hit;
        return true;
    }
    // Empty means that the ray meets nothing.
    std::optional<services::TrackableHit> hit;
    std::vector<int> filters;
};

// Neither a plane nor a feature point, for the case in which the controller has to fall back.
struct OtherTrackable : services::Trackable {};

// Used as a local variable and not through TEST_F, so each round of a loop over cases can start
// with a fresh engine. The camera and controller pointers stay null until Build has run.
struct PlacementTest : ArFixture {
    Camera* camera = nullptr;
    ArPlacementController* controller = nullptr;

    // Registers `session` as the AR session (the fixture's simulated one when null) and builds the
    // camera and the controller with three named templates.
    void Build(services::ArSession* custom = nullptr) {
        // Comes before the camera and the controller are made, so they meet this session from
        // their start.
        if (custom) services::ArSession::SetInstance(custom);
        AddAppServices();
        camera = AddArCamera();
        Engine::BuildScope scope;
        controller = GameObject::Create("ArLogic")->AddComponent<ArPlacementController>();
        controller->FirstPersonCamera = camera;
        controller->HorizontalPlaneTemplate = Named("Horizontal");
        controller->VerticalPlaneTemplate = Named("Vertical");
        controller->PointTemplate = Named("Point");
    }
    GameObject* Placed() const { return controller->_instObject.Get(); }
    std::string PlacedName() const { return Placed() ? Placed()->name() : ""; }
    // Objects already marked for destruction are skipped, as they can still be in the engine's
    // list.
    int Count(const std::string& name) {
        int n = 0;
        for (auto& o : player.engine().Objects())
            if (!o->IsBeingDestroyed() && o->name() == name) ++n;
        return n;
    }
};

} // namespace

TEST(ArPlacementController, AtCreationSetsSixtyFramesAndReportsTheScene) {
    PlacementTest t;
    // Set to another value first, so the 60 can only come from what Build creates.
    t.engine().app().targetFrameRate = -1;
    t.Build();
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(t.analytics.WasReported("Ar scene started"));
}

TEST(ArPlacementController, TapsOnTheRoomPlaceTheTemplateOfWhatTheyHit) {
    struct Case {
        const char* what;
        Vector3 point;
        const char* placed;
    };
    const Case cases[] = {
        {"floor", kFloorPoint, "Horizontal"},
        {"wall", kWallPoint, "Vertical"},
        {"crate top (feature points)", kCrateTop, "Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlacementTest t;
        t.Build();
        t.Frames(2);
        t.Tap(ArFixture::ScreenPoint(*t.camera, c.point));
        ASSERT_TRUE(t.controller->_instantiated);
        EXPECT_EQ(t.PlacedName(), c.placed);
        // At the hit, under an anchor that holds the hit pose.
        EXPECT_LT(glm::distance(t.Placed()->transform()->position(), c.point), 0.1f);
        auto* anchor = t.Placed()->transform()->parent()->gameObject()->GetComponent<services::ArAnchor>();
        ASSERT_NE(anchor, nullptr);
        // The hit may lie up to 0.1 from the point aimed at, but the character has to sit on its
        // anchor to within 0.0001, since both take their place from the same hit.
        EXPECT_LT(glm::distance(anchor->_pose.position, t.Placed()->transform()->position()), 1e-4f);
    }
}

TEST(ArPlacementController, HitsChooseTheirTemplateByTrackable) {
    using services::DetectedPlaneType;
    // A square of 2 by 2 around (0, 0, 3), the same for each type, so that only the type can
    // change which template is chosen.
    auto plane = [](DetectedPlaneType type) {
        return std::make_shared<services::DetectedPlane>(
            7, type, services::Pose{{0, 0, 3}, Quaternion()},
            std::vector<Vector2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    };
    struct Case {
        const char* what;
        std::shared_ptr<services::Trackable> trackable;
        const char* placed;
    };
    // The last two rows pin the fallback: a trackable of an unknown kind, or none at all, takes
    // the horizontal template and does not leave the tap without effect.
    const Case cases[] = {
        {"horizontal plane facing up", plane(DetectedPlaneType::HorizontalUpwardFacing), "Horizontal"},
        {"horizontal plane facing down", plane(DetectedPlaneType::HorizontalDownwardFacing), "Horizontal"},
        {"vertical plane", plane(DetectedPlaneType::Vertical), "Vertical"},
        {"feature point", std::make_shared<services::FeaturePoint>(1, Vector3(0, 0, 3), Vector3(0, 1, 0)),
         "Point"},
        {"another kind of trackable", std::make_shared<OtherTrackable>(), "Horizontal"},
        {"no trackable", nullptr, "Horizontal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before the engine, so it outlives everything that reads it.
        ScriptedSession scripted(artest::StillRoom());
        PlacementTest t;
        // Up faces the camera (which stands above the hit), so planes are seen from the front.
        scripted.hit = services::TrackableHit{{{0, 0, 3}, Quaternion()}, 3, 1, c.trackable};
        t.Build(&scripted);
        t.Frames(1);
        t.Tap({270, 200});
        ASSERT_NE(t.Placed(), nullptr);
        EXPECT_EQ(t.PlacedName(), c.placed);
        // Comparing the whole list checks two things: the tap made exactly one raycast, and it
        // asked with this filter.
        EXPECT_EQ(scripted.filters, std::vector<int>{17});
        // Turned half round about its own up from the hit rotation.
        EXPECT_LT(glm::distance(t.Placed()->transform()->forward(), Vector3(0, 0, -1)), 1e-4f);
    }
}

TEST(ArPlacementController, APlaneSeenFromBehindOnlyLogs) {
    ScriptedSession scripted(artest::StillRoom());
    PlacementTest t;
    auto floor = std::make_shared<services::DetectedPlane>(
        3, services::DetectedPlaneType::HorizontalUpwardFacing, services::Pose{{0, 2, 3}, Quaternion()},
        std::vector<Vector2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    // A plane above the camera whose up points to the sky: the camera looks at its underside.
    scripted.hit = services::TrackableHit{{{0, 2, 3}, Quaternion()}, 3, 1, floor};
    t.Build(&scripted);
    t.Frames(1);
    // Drops what the start has logged, so the line found below comes from the tap.
    Debug::ClearLines();
    t.Tap({270, 800});
    EXPECT_TRUE(Debug::Contains("Hit at back of the current DetectedPlane"));
    EXPECT_FALSE(t.controller->_instantiated);
    // A sum of 0 shows that neither was made: the refusal comes before the anchor, so no empty one
    // is left behind.
    EXPECT_EQ(t.Count("Horizontal") + t.Count("Anchor"), 0);
}

TEST(ArPlacementController, ATapThatBeginsOverAButtonPlacesNothing) {
    PlacementTest t;
    t.Build();
    // A point that would take the character if nothing lay over it, so the button alone explains
    // why the first tap places nothing.
    Vector2 floor = ArFixture::ScreenPoint(*t.camera, kFloorPoint);
    {
        Engine::BuildScope scope;
        auto* canvasObject = GameObject::CreateUI("Canvas", nullptr);
        canvasObject->AddComponent<Canvas>()->SetReferenceResolution({540, 960});
        auto* button = GameObject::CreateUI("TakePhoto", canvasObject->transform());
        auto* rect = button->rectTransform();
        // With both anchors in the lower left corner and the pivot in the middle, the anchored
        // position is the button's centre measured from that corner, so the tap point can be used
        // as it is.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition(floor);
        // Reaches 60 to each side of the centre. The later tap, 80 below, is therefore 20 clear of
        // the button's edge.
        rect->SetSizeDelta({120, 120});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
    }
    t.Frames(2);
    t.Tap(floor);
    EXPECT_FALSE(t.controller->_instantiated);
    // Beside the button the same floor takes the character.
    t.Tap(floor + Vector2(0, -80));
    EXPECT_TRUE(t.controller->_instantiated);
}

TEST(ArPlacementController, OneCharacterAtATimeAndResetLetsTheNextTapPlaceAnew) {
    PlacementTest t;
    t.Build();
    t.Frames(2);
    Vector2 first = ArFixture::ScreenPoint(*t.camera, kFloorPoint);
    Vector2 second = ArFixture::ScreenPoint(*t.camera, kOtherFloorPoint);

    t.Tap(first);
    GameObject* placed = t.Placed();
    ASSERT_NE(placed, nullptr);
    t.Tap(second);
    // The same object as before, not an equal one made anew: a tap while a character stands is
    // ignored, and the counts below show that it adds no anchor either.
    EXPECT_EQ(t.Placed(), placed);
    EXPECT_EQ(t.Count("Horizontal"), 1);
    EXPECT_EQ(t.Count("Anchor"), 1);

    t.controller->Reset();
    // The flag falls at once, while the object itself is counted only after another frame.
    EXPECT_FALSE(t.controller->_instantiated);
    t.Frames(1);
    EXPECT_EQ(t.Count("Horizontal"), 0);
    // The anchor that held it stays, empty.
    ASSERT_EQ(t.Count("Anchor"), 1);

    t.Tap(second);
    ASSERT_TRUE(t.controller->_instantiated);
    EXPECT_EQ(t.Count("Horizontal"), 1);
    // One anchor is left from the first placement and one is new.
    EXPECT_EQ(t.Count("Anchor"), 2);
    EXPECT_LT(glm::distance(t.Placed()->transform()->position(), kOtherFloorPoint), 0.1f);
    // Exactly one empty anchor means that the new character hangs under its own anchor and was not
    // put back under the old one.
    int emptyAnchors = 0;
    for (auto& o : t.engine().Objects())
        if (o->name() == "Anchor" && o->transform()->childCount() == 0) ++emptyAnchors;
    EXPECT_EQ(emptyAnchors, 1);
}

TEST(ArPlacementController, ASessionErrorShowsItsToastOnceAndQuitsHalfASecondLater) {
    struct Case {
        int status;
        const char* toast;
    };
    // 200 and 299 are the two ends of the error range; the next test takes 199 and 300 just
    // outside it. Only 202 has a text of its own, the others share one.
    const Case cases[] = {
        {202, "Camera permission is needed to run this application."},
        {200, "ARCore encountered a problem connecting.  Please start the app again."},
        {204, "ARCore encountered a problem connecting.  Please start the app again."},
        {299, "ARCore encountered a problem connecting.  Please start the app again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        PlacementTest t;
        // Set before Build, so the very first frame already sees the error.
        t.session.SetStatus(c.status);
        t.Build();
        t.Frames(1);
        EXPECT_EQ(t.toast.Shown(), std::vector<std::string>{c.toast});
        EXPECT_TRUE(Debug::Contains(c.toast));
        EXPECT_TRUE(t.controller->m_IsQuitting);
        t.Frames(27); // 0.47 s since the toast
        EXPECT_FALSE(Application::IsQuitRequested());
        // Half a second is 30 frames at 60 per second: 27 fall short of it and 27 + 4 = 31 pass
        // it.
        t.Frames(4);
        EXPECT_TRUE(Application::IsQuitRequested());
        // The error status has stood for all 32 frames by now, so a toast repeated with each frame
        // would show up here.
        EXPECT_EQ(t.toast.Shown().size(), 1u);
    }
}

TEST(ArPlacementController, StatusesOutsideTheErrorsNeitherToastNorQuit) {
    for (int status : {0, 1, 100, 101, 199, 300}) {
        SCOPED_TRACE(status);
        PlacementTest t;
        t.session.SetStatus(status);
        t.Build();
        // An error would have led to a quit within 32 frames, so 40 are enough to show that none
        // is coming.
        t.Frames(40);
        EXPECT_TRUE(t.toast.Shown().empty());
        EXPECT_FALSE(Application::IsQuitRequested());
        EXPECT_FALSE(t.controller->m_IsQuitting);
    }
}

TEST(ArPlacementController, TheScreenStaysAwakeOnlyWhileTheSessionTracks) {
    PlacementTest t;
    t.Build();
    t.Frames(1);
    EXPECT_EQ(Screen::SleepTimeoutValue(), SleepTimeout::NeverSleep);
    // Going from tracking to 101 and back to 100 shows that the setting follows the status as it
    // changes and is not fixed once at the start.
    t.session.SetStatus(101);
    t.Frames(1);
    EXPECT_EQ(Screen::SleepTimeoutValue(), SleepTimeout::SystemSetting);
    t.session.SetStatus(100);
    t.Frames(1);
    EXPECT_EQ(Screen::SleepTimeoutValue(), SleepTimeout::NeverSleep);
}

TEST(ArPlacementController, TheBackKeyQuitsAtOnce) {
    PlacementTest t;
    t.Build();
    t.Frames(1);
    // One frame after the key the quit is already requested, without the half second and the toast
    // that a session error brings.
    t.engine().input().Key(KeyCode::Escape, true);
    t.Frames(1);
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(t.toast.Shown().empty());
}
