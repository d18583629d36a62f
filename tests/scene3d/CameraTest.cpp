/*
 * Fixes the conventions of the 3D camera: +z ahead, +x right, +y up, screen pixels counted from
 * the lower-left corner, and depth measured in world units along the view. The geometric tests
 * convert points between world, viewport and screen and check that rays agree with those
 * conversions. The remaining tests cover which camera counts as main, the drawing order, layer
 * masks and the hand-over to an installed renderer. Most expectations are written in terms of the
 * current screen size rather than fixed pixel counts.
 */
#include "platform/scene3d/Camera.h"
#include "platform/assets/RenderTexture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/RenderLayer.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float eps = kEps) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The engine comes first so that it exists before the camera is created and the screen size is
// read. The camera keeps its initial placement, at the origin looking along +z, unless a test
// moves it.
struct CameraFixture : ::testing::Test {
    TestEngine t;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    float width = static_cast<float>(Screen::Width());
    float height = static_cast<float>(Screen::Height());
};

TEST(Axes, PositiveTurnAboutYIsClockwiseSeenFromAbove) {
    TestEngine t;
    Transform* tr = GameObject::Create("Thing")->transform();
    tr->Rotate({0, 90, 0});
    ExpectNear(tr->forward(), {1, 0, 0});
    ExpectNear(tr->right(), {0, 0, -1});
    // Turns add up: this second quarter turn makes 180 degrees, so forward points backwards.
    tr->Rotate({0, 90, 0});
    ExpectNear(tr->forward(), {0, 0, -1});
}

TEST_F(CameraFixture, ProjectsAlongItsForwardAxisWithXRightAndYUp) {
    // The z of a screen point is the distance along the view axis, here 5, not a normalised depth.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {width / 2, height / 2, 5});
    Vector3 right = camera->WorldToScreenPoint({1, 0, 5});
    Vector3 up = camera->WorldToScreenPoint({0, 1, 5});
    EXPECT_GT(right.x, width / 2);
    EXPECT_NEAR(right.y, height / 2, kEps);
    EXPECT_GT(up.y, height / 2);
    EXPECT_NEAR(up.x, width / 2, kEps);
    // A point behind the camera has a negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}).z, 0);
}

TEST_F(CameraFixture, FrustumEdgesMeetTheScreenEdgesAndClipPlanesTheDepthRange) {
    camera->SetFieldOfView(90);
    float z = 4;
    // The field of view is the full vertical angle, so half of it is 45 degrees and the half
    // height at depth 4 is 4. The width follows from the aspect ratio.
    float halfHeight = z * std::tan(45 * Mathf::Deg2Rad);
    float halfWidth = halfHeight * camera->aspect();
    ExpectNear(camera->WorldToScreenPoint({halfWidth, halfHeight, z}), {width, height, z}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({-halfWidth, -halfHeight, z}), {0, 0, z}, 1e-2f);

    Matrix4x4 p = camera->projectionMatrix();
    // The projection takes points with +z ahead and gives clip depths from -1 at the near plane to
    // 1 at the far plane after the division by w.
    Vector4 nearClip = p * Vector4(0, 0, camera->nearClipPlane(), 1);
    Vector4 farClip = p * Vector4(0, 0, camera->farClipPlane(), 1);
    EXPECT_NEAR(nearClip.z / nearClip.w, -1, kEps);
    EXPECT_NEAR(farClip.z / farClip.w, 1, 1e-3f);
}

TEST_F(CameraFixture, ScreenPointsAndWorldPointsRoundTripForAPlacedCamera) {
    camera->transform()->SetPosition({2, 1, -3});
    camera->transform()->SetRotation(Quaternion::Euler(20, -35, 0));
    // Covers two opposite corners, the centre and a point off both axes, at different depths, so
    // that an error in position, rotation or depth scale shows up.
    for (Vector3 screen : {Vector3(0, 0, 2), Vector3(width, height, 7), Vector3(100, 700, 0.5f),
                           Vector3(width / 2, height / 2, 10)}) {
        Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
        // The ray through the same pixel passes through that world point.
        Ray ray = camera->ScreenPointToRay(screen);
        // The ray starts on the near plane and not at the camera's position, yet both lie on the
        // same line, so the direction from its origin to the point must equal the ray's own.
        Vector3 toPoint = glm::normalize(world - ray.origin);
        ExpectNear(toPoint, ray.direction, 1e-3f);
    }
}

TEST_F(CameraFixture, RayThroughTheCentreRunsAlongForwardFromTheNearPlane) {
    Ray ray = camera->ScreenPointToRay({width / 2, height / 2, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.origin, {0, 0, camera->nearClipPlane()});

    camera->transform()->SetPosition({0, 2, 0});
    camera->transform()->Rotate({0, 90, 0});
    // After the quarter turn forward is +x, so the near plane's distance appears in the origin's x
    // while y keeps the camera's height of 2.
    ray = camera->ScreenPointToRay({width / 2, height / 2, 0});
    ExpectNear(ray.direction, {1, 0, 0});
    ExpectNear(ray.origin, {camera->nearClipPlane(), 2, 0});
    // The right half of the screen lies towards the camera's right, here -z.
    EXPECT_LT(camera->ScreenPointToRay({width, height / 2, 0}).direction.z, 0);
}

TEST_F(CameraFixture, ViewportPointsCoverTheTarget) {
    auto target = std::make_shared<RenderTexture>(200, 100);
    // From here on pixels belong to the texture and no longer to the screen: the aspect becomes
    // 200 / 100, and viewport (1, 1) is pixel (200, 100).
    camera->SetTargetTexture(target);
    EXPECT_EQ(camera->pixelRect(), (Rect{0, 0, 200, 100}));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint(camera->ViewportToWorldPoint({1, 1, 3})), {200, 100, 3}, 1e-2f);
    ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint({0.25f, 0.75f, 3})),
               {0.25f, 0.75f, 3});
}

// The answer follows the current state on each call: a tag, an enabled flag or an active flag
// changed in between counts at once. Without a usable tagged camera it falls back to another
// usable one, and to null if none is left.
TEST(CameraMain, PrefersTheTaggedEnabledCameraOnAnActiveObject) {
    TestEngine t;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = GameObject::Create("First")->AddComponent<Camera>();
    auto* tagged = GameObject::Create("Tagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraOrder, AllCamerasDrawInDepthOrder) {
    TestEngine t;
    auto* a = GameObject::Create("A")->AddComponent<Camera>();
    auto* b = GameObject::Create("B")->AddComponent<Camera>();
    auto* c = GameObject::Create("C")->AddComponent<Camera>();
    a->SetDepth(1);
    b->SetDepth(-1);
    c->SetDepth(1);
    // A lower depth draws earlier. The two cameras at depth 1 keep the order in which they were
    // created.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{b, a, c}));
}

TEST(CameraLayers, CullingMaskSelectsLayers) {
    TestEngine t;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    GameObject* plain = GameObject::Create("Plain");
    GameObject* ui = GameObject::Create("Ui");
    ui->AddComponent<RenderLayer>(5);
    // A new camera sees an object that has no RenderLayer as well as one on layer 5.
    EXPECT_TRUE(camera->Sees(*plain));
    EXPECT_TRUE(camera->Sees(*ui));
    // The mask holds one bit per layer, so this leaves layer 5 alone, and an object without a
    // RenderLayer does not count as being on it.
    camera->SetCullingMask(1 << 5);
    EXPECT_FALSE(camera->Sees(*plain));
    EXPECT_TRUE(camera->Sees(*ui));
}

// Stands in for a real renderer and keeps the cameras it was asked to render in call order. The
// other overrides do nothing or report a frame of 1 x 1.
class RecordingRenderer : public render::Renderer {
public:
    std::vector<Camera*> rendered;
    void DrawFrame() override {}
    void RenderCamera(Camera& camera) override { rendered.push_back(&camera); }
    void ReadPixels(const Rect&, Texture2D&, int, int) override {}
    int FrameWidth() const override { return 1; }
    int FrameHeight() const override { return 1; }
};

TEST(CameraRender, GoesThroughTheInstalledRendererAndFailsClearlyWithoutOne) {
    TestEngine t;
    auto* camera = GameObject::Create("Capture")->AddComponent<Camera>();
    try {
        camera->Render();
        // Reached only if Render returned without throwing.
        FAIL() << "rendering without a renderer must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("no renderer"), std::string::npos) << e.what();
    }
    RecordingRenderer renderer;
    t.engine.SetRenderer(&renderer);
    camera->Render();
    EXPECT_EQ(renderer.rendered, std::vector<Camera*>{camera});
    // The renderer is declared after the engine and so is destroyed before it. Detaching it keeps
    // the engine from holding a dangling pointer during its own destruction.
    t.engine.SetRenderer(nullptr);
}

} // namespace
