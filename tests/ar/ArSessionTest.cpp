// The simulated AR session: detection, raycasts and their filters, the camera it drives, anchors
// and the displays of what it found.
#include "platform/ar/ArPlaneGenerator.h"
#include "platform/ar/ArPointCloud.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/services/ArAnchor.h"
#include "platform/services/desktop/ArWorld.h"
#include "platform/services/desktop/SimulatedArSession.h"
#include "tests/ar/ArTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace services;
using artest::ArFixture;

namespace {

// A floor of 2 x 2 metres around (0, 0, 4) with a cut corner, found after 1 s; two points beside
// it, one with a normal (found after 0.5 s) and one without (after 1.5 s).
std::shared_ptr<ArWorld> SmallWorld() {
    auto w = std::make_shared<ArWorld>();
    // The sway is off as well, so the camera sits at exactly (0, 1, 0), and the rays in the tests
    // below can be worked out by hand.
    w->deviceOrigin = {0, 1, 0};
    w->swayAmplitude = 0;
    Pose floor{{0, 0, 4}, Quaternion()};
    // The outline is in the plane's own coordinates, metres from its centre. The missing corner
    // would be (1, 1), world (1, 0, 5); the cut runs along x + y = 1.5, so the outline is smaller
    // than its 2 x 2 bounding square.
    w->planes.push_back({DetectedPlaneType::HorizontalUpwardFacing,
                         floor,
                         {{-1, -1}, {1, -1}, {1, 0.5f}, {0.5f, 1}, {-1, 1}},
                         1.0});
    w->points.push_back({{2, 0.5f, 4}, Vector3(0, 0, -1), 0.5});
    w->points.push_back({{-2, 0.5f, 4}, std::nullopt, 1.5});
    return w;
}

bool Cast(const SimulatedArSession& s, Vector3 target, int filter, TrackableHit& hit) {
    Vector3 origin = s.CameraPose().position;
    // The direction is passed at its full length, not normalised. The distance check in the filter
    // test therefore also proves that hits are measured in metres, not in multiples of this
    // vector.
    return s.RaycastRay(origin, target - origin, filter, hit);
}

} // namespace

TEST(SimulatedArSession, DetectsWhatTheWorldHoldsAfterItsDelaysAndOnlyWhileTracking) {
    SimulatedArSession s(SmallWorld());
    s.Resume(10.0);
    EXPECT_TRUE(s.Planes().empty());
    // 0.6 s tracked: past the first point's 0.5 s, short of the floor's 1 s.
    s.Update(10.6);
    EXPECT_EQ(s.PointCloud().size(), 1u);
    // Not tracking: time passes without detection.
    s.SetStatus(SessionStatus::LostTracking);
    // This update uses up the 9.4 s gap while tracking is lost, so the next one adds only the 0.5
    // s since 20.0.
    s.Update(20.0);
    EXPECT_TRUE(s.Planes().empty());
    s.SetStatus(SessionStatus::Tracking);
    // Tracked time is now 0.6 + 0.5 = 1.1 s: enough for the floor, not for the second point at 1.5
    // s.
    s.Update(20.5);
    ASSERT_EQ(s.Planes().size(), 1u);
    EXPECT_EQ(s.Planes()[0]->PlaneType(), DetectedPlaneType::HorizontalUpwardFacing);
    EXPECT_EQ(s.PointCloud().size(), 1u);
    s.Update(21.1);
    EXPECT_EQ(s.PointCloud().size(), 2u);
    // 0.6 + 0.5 + 0.6; the time without tracking is left out.
    EXPECT_NEAR(s.TrackingTime(), 1.7, 1e-9);

    // A new session starts from nothing.
    s.Resume(30);
    EXPECT_TRUE(s.Planes().empty());
    EXPECT_TRUE(s.PointCloud().empty());
}

TEST(SimulatedArSession, RaycastsLetThroughWhatTheFilterAllows) {
    auto world = SmallWorld();
    // Drops the detection delays. No Update follows Resume here, so everything has to be found at
    // time 0.
    world->MakeStill();
    SimulatedArSession s(world);
    s.Resume(0);

    struct Case {
        const char* what;
        Vector3 target;
        // Bits, as the cases use them: 1 inside the outline, 2 inside the bounds, 4 the infinite
        // plane, 8 any point, 16 a point with a normal. 17 is 1 | 16.
        int filter;
        int flags; // 0: no hit
    };
    // The expected flags name the test that the hit passed, not the whole filter. (0.9, 0, 4.9) is
    // (0.9, 0.9) on the floor: 1.8 is past the cut at 1.5 but within the square, so filter 1 | 2
    // reports just 2. Rays to the points go on to the floor at x = 4 or -4, z = 8, outside the
    // outline, so under filter 17 the point without a normal gives no hit at all.
    const Case cases[] = {
        {"floor inside the outline, default filter", {0, 0, 4}, 17, 1},
        {"floor inside the outline, points only", {0, 0, 4}, 16 | 8, 0},
        {"floor in the cut corner, outline only", {0.9f, 0, 4.9f}, 1, 0},
        {"floor in the cut corner, within bounds", {0.9f, 0, 4.9f}, 1 | 2, 2},
        {"floor beyond the bounds, within bounds", {0, 0, 6}, 2, 0},
        {"floor beyond the bounds, infinite plane", {0, 0, 6}, 4, 4},
        {"point with a normal, default filter", {2, 0.5f, 4}, 17, 16},
        {"point with a normal, any point", {2, 0.5f, 4}, 8, 8},
        {"point without a normal, default filter", {-2, 0.5f, 4}, 17, 0},
        {"point without a normal, any point", {-2, 0.5f, 4}, 8, 8},
        {"nothing there", {0, 3, 4}, 31, 0},
        {"no filter", {0, 0, 4}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackableHit hit;
        bool found = Cast(s, c.target, c.filter, hit);
        EXPECT_EQ(found, c.flags != 0);
        if (!found) continue;
        EXPECT_EQ(hit.flags, c.flags);
        EXPECT_LT(glm::distance(hit.pose.position, c.target), 0.01f);
        EXPECT_NEAR(hit.distance, glm::distance(s.CameraPose().position, hit.pose.position), 1e-3f);
        // The three low bits are the plane flags; the others mean a feature point.
        if (c.flags & 7) {
            ASSERT_TRUE(std::dynamic_pointer_cast<DetectedPlane>(hit.trackable));
            EXPECT_LT(glm::distance(hit.pose.up(), Vector3(0, 1, 0)), 1e-5f);
        } else {
            auto point = std::dynamic_pointer_cast<FeaturePoint>(hit.trackable);
            ASSERT_TRUE(point);
            // A point without a normal gets a pose that stands upright in the world.
            Vector3 up = point->Normal().value_or(Vector3(0, 1, 0));
            EXPECT_LT(glm::distance(hit.pose.up(), up), 1e-5f);
            // Forward turns towards the camera along the surface.
            Vector3 toCamera = s.CameraPose().position - hit.pose.position;
            EXPECT_GT(glm::dot(hit.pose.forward(), toCamera), 0);
        }
    }
}

TEST(SimulatedArSession, APlaneIsHitFromBehindAndTheNearestTrackableWins) {
    auto world = SmallWorld();
    world->MakeStill();
    SimulatedArSession s(world);
    s.Resume(0);
    TrackableHit hit;
    // From below the floor, looking up at it.
    ASSERT_TRUE(s.RaycastRay({0, -1, 4}, {0, 1, 0}, 1, hit));
    // The ray starts on the side the pose's up points away from: the normal is not flipped towards
    // the viewer, so this sign tells a caller which side was hit.
    EXPECT_LT(glm::dot(Vector3(0, -1, 4) - hit.pose.position, hit.pose.up()), 0);
    // The point at (2, 0.5, 4) stands before the infinite floor behind it.
    ASSERT_TRUE(s.RaycastRay({0, 1, 0}, Vector3(2, 0.5f, 4) - Vector3(0, 1, 0), 4 | 16, hit));
    // The point is 4.5 m along the ray; the same ray meets the infinite floor at (4, 0, 8), 9 m
    // away.
    EXPECT_TRUE(std::dynamic_pointer_cast<FeaturePoint>(hit.trackable));
    // A session that does not track hits nothing.
    s.SetStatus(SessionStatus::ErrorPermissionNotGranted);
    // This ray points at the middle of the floor and would hit while tracking, so only the status
    // can explain the miss.
    EXPECT_FALSE(s.RaycastRay({0, 1, 0}, {0, -1, 4}, 17, hit));
}

TEST(SimulatedArSession, ScreenRaycastsGoThroughTheCameraItDrives) {
    ArFixture t;
    Camera* camera = t.AddArCamera();
    // The camera takes its pose and field of view from the session during a frame; before one has
    // run, the comparisons below would use an undriven camera.
    t.Frames(1);
    EXPECT_EQ(camera->transform()->position(), t.session.CameraPose().position);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 70);
    for (Vector2 tap : {Vector2(270, 200), Vector2(40, 30), Vector2(500, 400), Vector2(270, 700)}) {
        // Both coordinates in one number: tap (270, 200) shows as 270200.
        SCOPED_TRACE(tap.x * 1000 + tap.y);
        TrackableHit hit;
        // Infinite planes are let in so that a tap beyond a detected outline still hits something.
        ASSERT_TRUE(t.session.Raycast(tap.x, tap.y, 17 | 4, hit));
        Vector3 back = camera->WorldToScreenPoint(hit.pose.position);
        EXPECT_NEAR(back.x, tap.x, 0.05f);
        EXPECT_NEAR(back.y, tap.y, 0.05f);
    }
}

TEST(SimulatedArSession, TheViewShowsTheWholePictureHeightUnlessTheScreenIsWiderThanIt) {
    SimulatedArSession s(artest::StillRoom()); // a 0.5625 picture, 70 degrees high
    EXPECT_FLOAT_EQ(s.DisplayFieldOfView(0.5625f), 70);
    EXPECT_FLOAT_EQ(s.DisplayFieldOfView(0.4f), 70);
    // A wider screen is filled across and loses picture at top and bottom. Half the height scales
    // by 0.5625 / 1.778, about 0.316, which leaves a view of about 25 degrees.
    float wide = s.DisplayFieldOfView(16.0f / 9);
    EXPECT_NEAR(std::tan(wide * 0.5f * Mathf::Deg2Rad), std::tan(35 * Mathf::Deg2Rad) * 0.5625f / (16.0f / 9),
                1e-5f);
}

TEST(ArAnchor, KeepsThePoseTheSessionKeepsForIt) {
    ArFixture t;
    Pose pose{{1, 0, 3}, Quaternion::Euler(0, 30, 0)};
    auto plane = std::make_shared<DetectedPlane>(1, DetectedPlaneType::HorizontalUpwardFacing, pose,
                                                 std::vector<Vector2>{{-1, -1}, {1, -1}, {0, 1}});
    ArAnchor* anchor = ArSession::Instance().CreateAnchor(pose, plane);
    EXPECT_EQ(anchor->gameObject()->name(), "Anchor");
    EXPECT_EQ(anchor->_trackable, plane);
    EXPECT_EQ(anchor->transform()->position(), pose.position);
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetPosition({1, 0.5f, 3});
    // Keeps the child's world position, so it hangs 0.5 above the anchor and must follow it.
    child->transform()->SetParent(anchor->transform(), true);
    // Moves the anchor away, child included; the next frame has to bring both back to the
    // session's pose.
    anchor->transform()->SetPosition({9, 9, 9});
    t.Frames(1);
    EXPECT_LT(glm::distance(anchor->transform()->position(), pose.position), 1e-5f);
    EXPECT_LT(glm::distance(child->transform()->position(), Vector3(1, 0.5f, 3)), 1e-5f);
}

TEST(ArPlaneGenerator, ShowsEachDetectedPlaneOnceAsATaggedGridThatFadesIn) {
    ArFixture t;
    // Must be set before the first frame, or the wall would be found together with the floor.
    t.world->planes[1].detectAfter = 1.0; // the wall comes later
    t.AddArCamera();
    auto* generator = GameObject::Create("Planes")->AddComponent<ArPlaneGenerator>();
    t.Frames(2);
    EXPECT_EQ(generator->DisplayCount(), 1);
    EXPECT_EQ(FindGameObjectsWithTag("DetectedPlane").size(), 1u);
    t.Wait(1.0);
    ASSERT_EQ(generator->DisplayCount(), 2);
    // More frames with the same planes must not add a second display for either.
    t.Frames(5);
    EXPECT_EQ(generator->DisplayCount(), 2);

    for (const auto& plane : t.session.Planes()) {
        SCOPED_TRACE(plane->Id());
        GameObject* display = generator->DisplayOf(plane->Id());
        ASSERT_NE(display, nullptr);
        EXPECT_TRUE(display->CompareTag("DetectedPlane"));
        EXPECT_EQ(display->transform()->parent(), generator->transform());
        EXPECT_LT(glm::distance(display->transform()->position(), plane->CenterPose().position), 1e-4f);
        auto mesh = display->GetComponent<MeshFilter>()->sharedMesh();
        // One triangle for each edge of the outline, as a fan around a centre vertex gives;
        // cutting it up between its corners alone would give two fewer.
        EXPECT_EQ(mesh->triangleCount(), static_cast<int>(plane->Outline().size()));
        auto material = display->GetComponent<MeshRenderer>()->material();
        EXPECT_EQ(material->kind(), MaterialKind::Transparent);
        EXPECT_FALSE(material->lit());
    }
    // The wall appeared a few frames ago: it is still fading in; the floor is fully shown.
    auto alphaOf = [&](int id) {
        return generator->DisplayOf(id)->GetComponent<MeshRenderer>()->material()->color().a;
    };
    EXPECT_FLOAT_EQ(alphaOf(t.session.Planes()[0]->Id()), 1.0f);
    EXPECT_GT(alphaOf(t.session.Planes()[1]->Id()), 0.0f);
    EXPECT_LT(alphaOf(t.session.Planes()[1]->Id()), 0.5f);

    // Hidden by someone else, it stays hidden.
    GameObject* floor = generator->DisplayOf(t.session.Planes()[0]->Id());
    // The later frames must neither switch the display back on nor replace it, and a hidden
    // display still counts.
    floor->SetActive(false);
    t.Frames(2);
    EXPECT_FALSE(floor->activeSelf());
    EXPECT_EQ(generator->DisplayCount(), 2);
}

TEST(ArPointCloud, DotsForEveryPointAndFlaresForFreshOnes) {
    ArFixture t;
    t.AddArCamera();
    ArPointCloud* dots = nullptr;
    ArPointCloud* flares = nullptr;
    {
        Engine::BuildScope scope;
        dots = GameObject::Create("PointCloud")->AddComponent<ArPointCloud>();
        flares = GameObject::Create("PointCloudVisualizer")->AddComponent<ArPointCloud>();
        // Set inside the build scope, so the mode is in place before the scope closes and the
        // first frame runs.
        flares->_mode = ArPointCloud::Mode::Discoveries;
    }
    t.Frames(1);
    int points = static_cast<int>(t.session.PointCloud().size());
    // With no points the equalities below would hold for nothing shown.
    ASSERT_GT(points, 0);
    EXPECT_EQ(dots->ShownCount(), points);
    // Each point has only just been found, so all of them flare at once.
    EXPECT_EQ(flares->ShownCount(), points);
    // Each dot is a quad of two triangles.
    EXPECT_EQ(dots->GetComponent<MeshFilter>()->sharedMesh()->triangleCount(), 2 * points);
    // Once the discovery flares are over, only some points flare at a time.
    t.Wait(2.0);
    EXPECT_EQ(dots->ShownCount(), points);
    EXPECT_LT(flares->ShownCount(), points);
}
