// Multisampled drawing: silhouette edges come out partly covered (smooth), while every pixel inside
// a face still shows one skin texel exactly (nearest filtering, one shade per pixel).
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Renderer.h"
#include "preview/PictureSaver.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/render/GlTestSupport.h"

#include <epoxy/gl.h>
#include <vector>

using namespace engine;

namespace {

const Color32 kGrey{128, 128, 128, 255};

// Texel (x, y) of the head's front face (net 8..15 x 8..15 from the top) in a colour of its own.
Color32 FrontTexel(int x, int y) {
    return {static_cast<uint8_t>(30 + 25 * x), static_cast<uint8_t>(30 + 25 * y), 200, 255};
}

bool IsFrontTexel(Color32 c) {
    return c.a == 255 && c.b == 200 && c.r >= 30 && (c.r - 30) % 25 == 0 && (c.r - 30) / 25 < 8 &&
           c.g >= 30 && (c.g - 30) % 25 == 0 && (c.g - 30) / 25 < 8;
}

class SmoothEdges : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        auto skin = std::make_shared<Texture2D>(64, 64);
        std::vector<Color32> pixels(64 * 64, kGrey);
        for (int y = 0; y < 16; ++y) // the hat: clear
            for (int x = 32; x < 64; ++x)
                pixels[size_t(63 - y) * 64 + x] = Color32{0, 0, 0, 0};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                pixels[size_t(63 - 8 - y) * 64 + 8 + x] = FrontTexel(x, y);
        skin->SetPixels32(pixels);
        skin->Apply();
        model = Instantiate(scenes::PlayerModelTemplate(false));
        // Unlit, so a texel's colour reaches the picture as it is.
        for (Renderer* r : model->GetComponentsInChildren<Renderer>(true)) {
            r->material()->SetMainTexture(skin);
            r->material()->SetLit(false);
        }
        // A tilted head: its outline runs slantwise across the pixel grid.
        model->transform()->Find("Head")->SetLocalEulerAngles({0, 0, 17});
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 28 * scenes::kPlayerPixel, -3});
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(30);
        camera->SetBackgroundColor({0, 0, 0, 1});
        camera->SetTargetTexture(nullptr);
    }

    struct Census {
        int partial = 0; // pixels partly covered by the model
        int inner = 0;   // pixels well inside the front face
        int innerExact = 0;
    };
    // Counts over `picture`; inner pixels are those whose 5 x 5 neighbourhood in `reference` (a
    // single-sampled picture of the same view) shows the front face only.
    static Census Count(const Texture2D& picture, const Texture2D& reference) {
        Census c;
        for (int y = 2; y < picture.height() - 2; ++y)
            for (int x = 2; x < picture.width() - 2; ++x) {
                Color32 p = ToColor32(picture.GetPixel(x, y));
                if (p.a > 0 && p.a < 255) ++c.partial;
                bool inner = true;
                for (int dy = -2; dy <= 2 && inner; ++dy)
                    for (int dx = -2; dx <= 2 && inner; ++dx)
                        inner = IsFrontTexel(ToColor32(reference.GetPixel(x + dx, y + dy)));
                if (!inner) continue;
                ++c.inner;
                if (IsFrontTexel(p)) ++c.innerExact;
            }
        return c;
    }

    GameObject* model = nullptr;
    Camera* camera = nullptr;
};

TEST_F(SmoothEdges, TheSavedPictureHasSoftEdgesAndExactTexels) {
    Frame(); // the model takes its skin's layout and point filtering
    renderer->SetMultisample(1);
    auto staircase = PictureSaver::RenderView(*camera, kSize, kSize);
    Census single = Count(*staircase, *staircase);
    EXPECT_EQ(single.partial, 0) << "one sample a pixel: every pixel is in or out";
    ASSERT_GT(single.inner, 1000) << "the front face fills much of the picture";

    renderer->SetMultisample(0);
    if (renderer->OffscreenSamples() < 2) GTEST_SKIP() << "this driver offers no multisampling";
    auto smooth = PictureSaver::RenderView(*camera, kSize, kSize);
    Census multi = Count(*smooth, *staircase);
    // The head's outline is about 4 x 70 pixels long; most pixels it crosses are partly covered.
    EXPECT_GT(multi.partial, 150);
    EXPECT_EQ(multi.innerExact, multi.inner) << "a texel inside a face keeps its colour";

    // Partly covered pixels keep their colour whole (only their alpha is partial): no dark fringe
    // around the grey sides.
    int darkFringe = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Color32 p = ToColor32(smooth->GetPixel(x, y));
            if (p.a > 0 && p.a < 255 && p.r < 20 && p.g < 20 && p.b < 20) ++darkFringe;
        }
    EXPECT_EQ(darkFringe, 0);
}

TEST_F(SmoothEdges, TheScreenAndItsCaptureShowTheResolvedFrame) {
    renderer->SetMultisample(1);
    Frame();
    auto staircase = renderer->CaptureScreen();
    renderer->SetMultisample(0);
    if (renderer->OffscreenSamples() < 2) GTEST_SKIP() << "this driver offers no multisampling";
    Frame();
    auto smooth = renderer->CaptureScreen();
    ASSERT_EQ(smooth->width(), kSize);
    // On the opaque screen a partly covered pixel is a blend of the face's edge and the black
    // background: darker than any texel of the face, brighter than black.
    auto blended = [](const Texture2D& shot) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                Color32 p = ToColor32(shot.GetPixel(x, y));
                bool background = p.r == 0 && p.g == 0 && p.b == 0;
                bool texel = IsFrontTexel(p) || p == kGrey;
                if (!background && !texel) ++n;
            }
        return n;
    };
    EXPECT_EQ(blended(*staircase), 0);
    EXPECT_GT(blended(*smooth), 100);
    Census multi = Count(*smooth, *staircase);
    EXPECT_GT(multi.inner, 1000);
    EXPECT_EQ(multi.innerExact, multi.inner);
    // A screen read through the engine's ReadPixels sees the same resolved frame.
    Texture2D read(kSize, kSize);
    read.ReadPixels(Rect{0, 0, float(kSize), float(kSize)}, 0, 0);
    EXPECT_EQ(read.GetPixels32(), smooth->GetPixels32());
}

// A window of the screen's size, with window frames multisampled as on a hardware driver: they
// are drawn offscreen and the window gets the resolved frame when it is shown.
class SmoothWindow : public SmoothEdges {
protected:
    SmoothWindow() { windowSize = kSize; }
};

TEST_F(SmoothWindow, GetsTheResolvedFrameWhenShown) {
    if (renderer->OffscreenSamples() < 2) GTEST_SKIP() << "this driver offers no multisampling";
    renderer->SetSmoothWindow(true);
    window->SyncScreenSize(*engine, renderer.get());
    Frame();
    EXPECT_EQ(renderer->Stats().framesIntoWindow, 0) << "not straight into the single-sampled window";
    auto shot = renderer->CaptureScreen();
    renderer->PresentTo(kSize, kSize);
    std::vector<Color32> shown(size_t(kSize) * kSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    EXPECT_EQ(shown, shot->GetPixels32());
    int blended = 0;
    for (Color32 p : shown)
        if (!(p.r == 0 && p.g == 0 && p.b == 0) && !IsFrontTexel(p) && !(p == kGrey)) ++blended;
    EXPECT_GT(blended, 100) << "smoothed edges in the window";

    // Single-sampled window frames go straight into it again.
    renderer->SetSmoothWindow(false);
    Frame();
    EXPECT_EQ(renderer->Stats().framesIntoWindow, 1);
}

} // namespace
