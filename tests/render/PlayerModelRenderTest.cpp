#include "platform/assets/RenderTexture.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/render/GlTestSupport.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

const Color32 kGrey{128, 128, 128, 255};
const Color32 kFront{220, 40, 40, 255};
const Color32 kBack{40, 200, 60, 255};
const Color32 kCharacterRight{40, 60, 220, 255}; // the side at -x
const Color32 kCharacterLeft{230, 200, 30, 255}; // the side at +x
const Color32 kHatBlue{20, 20, 120, 255};

// Fills skin-net pixels [x0, x1) x [y0, y1) (rows counted from the top of the 64 x 64 net).
void FillNet(Texture2D& skin, int x0, int x1, int y0, int y1, Color32 c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            skin.SetPixel(x, skin.height() - 1 - y, ToColor(c));
}

// Every head face of the base layer in its own colour; the hat is transparent except the left
// half of its front, which is opaque.
std::shared_ptr<Texture2D> FaceSkin() {
    auto skin = std::make_shared<Texture2D>(64, 64);
    FillNet(*skin, 0, 64, 0, 64, kGrey);
    FillNet(*skin, 32, 64, 0, 16, Color32{0, 0, 0, 0});
    FillNet(*skin, 0, 8, 8, 16, kCharacterRight);
    FillNet(*skin, 8, 16, 8, 16, kFront);
    FillNet(*skin, 16, 24, 8, 16, kCharacterLeft);
    FillNet(*skin, 24, 32, 8, 16, kBack);
    FillNet(*skin, 40, 44, 8, 16, kHatBlue);
    skin->Apply();
    return skin;
}

class PlayerModelRender : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        model = Instantiate(scenes::PlayerModelTemplate(false));
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
            r->material()->SetMainTexture(skin);
        GameObject* eye = GameObject::Create("Camera");
        // In front of the head (the model faces -z), looking at its centre along +z.
        eye->transform()->SetPosition({0, headCentreY, -3});
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(30);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    // Screen pixels per unit at the head's front face.
    float PixelsPerUnit() const {
        float distance = 3 - 0.25f;
        return kSize / (2 * distance * std::tan(15 * Mathf::Deg2Rad));
    }

    std::shared_ptr<Texture2D> skin = FaceSkin();
    GameObject* model = nullptr;
    Camera* camera = nullptr;
    const float headCentreY = 28 * scenes::kPlayerPixel;
};

TEST_F(PlayerModelRender, EachHeadFaceTurnedToTheCameraShowsItsColourAtItsCentre) {
    struct Case {
        float yaw;
        Color32 colour;
        const char* face;
    };
    // A positive yaw turns clockwise seen from above: +90 brings the +x side round to face -z.
    const Case cases[] = {{0, kFront, "front"},
                          {180, kBack, "back"},
                          {90, kCharacterLeft, "left side (+x)"},
                          {-90, kCharacterRight, "right side (-x)"}};
    for (const Case& c : cases) {
        model->transform()->SetEulerAngles({0, c.yaw, 0});
        Frame();
        // Right of the centre: the hat's opaque half covers the front face's left half.
        int x = kSize / 2 + static_cast<int>(PixelsPerUnit() * 0.12f);
        EXPECT_TRUE(Near(ScreenPixel(x, kSize / 2), c.colour)) << c.face;
    }
}

TEST_F(PlayerModelRender, OpaqueOverlayCoversTheBaseAndTransparentOverlayShowsIt) {
    Frame();
    int quarter = static_cast<int>(PixelsPerUnit() * 0.125f);
    // Screen left is the character's right, where the net's left columns go.
    EXPECT_TRUE(Near(ScreenPixel(kSize / 2 - quarter, kSize / 2), kHatBlue)) << "the opaque hat pixel";
    EXPECT_TRUE(Near(ScreenPixel(kSize / 2 + quarter, kSize / 2), kFront))
        << "the base under a clear hat pixel";
    EXPECT_TRUE(Near(ScreenPixel(2, 2), Color32{0, 0, 0, 255})) << "the background";
}

TEST_F(PlayerModelRender, ACameraRenderedIntoItsTargetReadsBackWhatItDrew) {
    auto target = std::make_shared<RenderTexture>(64, 64, "capture");
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor({0, 0, 1, 1});
    Frame(); // a camera with a target is left out of the frame
    EXPECT_TRUE(Near(ScreenPixel(kSize / 2, kSize / 2), Color32{0, 0, 0, 255}));

    camera->Render();
    RenderTexture::SetActive(target.get());
    Texture2D read(64, 64, TextureFormat::RGB24);
    read.ReadPixels(Rect{0, 0, 64, 64}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(ToColor32(read.GetPixel(40, 32)), kFront)) << "right of the head's centre";
    EXPECT_TRUE(Near(ToColor32(read.GetPixel(1, 1)), Color32{0, 0, 255, 255})) << "the clear colour";
    EXPECT_EQ(renderer->Stats().cameraRenders, 1);
}

TEST_F(PlayerModelRender, ACameraWhoseTargetARawImageShowsDrawsEveryFrame) {
    // The preview's live 3D view: the camera draws into a screen-sized target that clears to
    // transparent, and a raw image over a backdrop shows it.
    auto target = std::make_shared<RenderTexture>(kSize, kSize, "view");
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color::Clear());
    Transform* canvas = MakeCanvas()->transform();
    MakeRect(canvas, 0, 0, kSize, kSize, "Backdrop")->AddComponent<Image>()->SetColor({0, 1, 0, 1});
    MakeRect(canvas, 0, 0, kSize, kSize, "View")->AddComponent<RawImage>()->SetRenderTexture(target);
    Frame();
    int x = kSize / 2 + 12;
    EXPECT_TRUE(Near(ScreenPixel(x, kSize / 2), kFront));
    EXPECT_TRUE(Near(ScreenPixel(2, 2), Color32{0, 255, 0, 255}))
        << "the backdrop shows where nothing was drawn";
    EXPECT_EQ(renderer->Stats().cameraRenders, 0);

    // Its pixels read back when asked for.
    RenderTexture::SetActive(target.get());
    Texture2D read(1, 1);
    read.ReadPixels(Rect{float(x), float(kSize / 2), 1, 1}, 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(ToColor32(read.GetPixel(0, 0)), kFront));
}

// What a photo does: waits for the end of the frame, then reads the screen.
class EndOfFrameCapture : public Component {
    SKINSHELF_COMPONENT(EndOfFrameCapture)
public:
    Color32* out = nullptr;
    void Start() override { StartCoroutine(Capture(out), "Capture"); }

private:
    static Routine Capture(Color32* out) {
        co_await WaitForEndOfFrame{};
        Texture2D photo(Screen::Width(), Screen::Height());
        photo.ReadPixels(Rect{0, 0, float(Screen::Width()), float(Screen::Height())}, 0, 0);
        *out = ToColor32(photo.GetPixel(Screen::Width() / 2 + 12, Screen::Height() / 2));
    }
};

TEST_F(PlayerModelRender, AScreenCaptureAtTheEndOfTheFrameSeesTheDrawnFrame) {
    Color32 captured{};
    GameObject::Create("Photo")->AddComponent<EndOfFrameCapture>()->out = &captured;
    Frame();
    EXPECT_TRUE(Near(captured, kFront));
}

} // namespace

TEST_F(PlayerModelRender, ALiveViewDrawnStraightIntoTheFrameLooksAsWhenLaidOnFromItsTarget) {
    auto target = std::make_shared<RenderTexture>(kSize, kSize, "view");
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color::Clear());
    Transform* canvas = MakeCanvas()->transform();
    MakeRect(canvas, 0, 0, kSize, kSize, "Backdrop")->AddComponent<Image>()->SetColor({0.2f, 0.5f, 0.9f, 1});
    MakeRect(canvas, 0, 0, kSize, kSize, "View")->AddComponent<RawImage>()->SetRenderTexture(target);
    MakeRect(canvas, 20, 20, 40, 160, "Button")->AddComponent<Image>()->SetColor({1, 1, 1, 0.5f});

    Frame();
    auto direct = renderer->CaptureScreen();
    renderer->SetDirectViews(false);
    Frame();
    auto composited = renderer->CaptureScreen();
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (!Near(ToColor32(direct->GetPixel(x, y)), ToColor32(composited->GetPixel(x, y)), 1))
                ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(Near(ToColor32(direct->GetPixel(kSize / 2 + 12, kSize / 2)), kFront));
}

namespace {

// A window of the screen's size: frames are drawn straight into it.
class PlayerModelInWindow : public PlayerModelRender {
protected:
    PlayerModelInWindow() { windowSize = kSize; }

    // Whether no pixel of `a` is further than 1 from that of `b`; otherwise how many are, the
    // rectangle they lie in and the first of them, so a difference that shows only now and then
    // says where it was (the model, the button, a tile of the rasteriser) and how it looked.
    static ::testing::AssertionResult Same(const Texture2D& a, const Texture2D& b) {
        int n = 0, x0 = kSize, y0 = kSize, x1 = -1, y1 = -1;
        std::string first;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                auto near = Near(ToColor32(a.GetPixel(x, y)), ToColor32(b.GetPixel(x, y)), 1);
                if (near) continue;
                if (n++ == 0)
                    first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " + near.message();
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        if (n == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << n << " pixels differ, within x " << x0 << "-" << x1 << ", y "
                                             << y0 << "-" << y1 << "; the first " << first;
    }
};

TEST_F(PlayerModelInWindow, AFrameInTheWindowLooksAsOneDrawnOffscreenAndCanBeReadBeforeAndAfterTheSwap) {
    auto target = std::make_shared<RenderTexture>(kSize, kSize, "view");
    camera->SetTargetTexture(target);
    camera->SetBackgroundColor(Color::Clear());
    Transform* canvas = MakeCanvas()->transform();
    MakeRect(canvas, 0, 0, kSize, kSize, "Backdrop")->AddComponent<Image>()->SetColor({0.2f, 0.5f, 0.9f, 1});
    MakeRect(canvas, 0, 0, kSize, kSize, "View")->AddComponent<RawImage>()->SetRenderTexture(target);
    MakeRect(canvas, 20, 20, 40, 160, "Button")->AddComponent<Image>()->SetColor({1, 1, 1, 0.5f});
    Color32 photo{};
    GameObject::Create("Photo")->AddComponent<EndOfFrameCapture>()->out = &photo;
    // Single-sampled frames go straight into the window; offscreen they are single-sampled too.
    renderer->SetMultisample(1);
    window->SyncScreenSize(*engine, renderer.get());

    Frame();
    ASSERT_EQ(renderer->Stats().framesIntoWindow, 1) << "the frame went to the window";
    EXPECT_TRUE(Near(photo, kFront)) << "read at the end of the frame";
    auto inWindow = renderer->CaptureScreen();
    window->Present(*renderer);
    auto afterSwap = renderer->CaptureScreen();
    // A still frame is not drawn again; showing it once more after the swap draws it anew.
    Frame();
    EXPECT_EQ(renderer->Stats().framesDrawn, 1);
    window->Present(*renderer);
    auto shownAgain = renderer->CaptureScreen();

    renderer->DrawIntoWindow(0, 0);
    Frame();
    EXPECT_EQ(renderer->Stats().framesIntoWindow, 1);
    auto offscreen = renderer->CaptureScreen();
    EXPECT_TRUE(Near(ToColor32(offscreen->GetPixel(kSize / 2 + 12, kSize / 2)), kFront));
    EXPECT_TRUE(Near(ToColor32(offscreen->GetPixel(40, 100)), Color32{153, 191, 242, 255}))
        << "the half-clear button over the backdrop";
    EXPECT_TRUE(Same(*inWindow, *offscreen)) << "drawn into the window";
    EXPECT_TRUE(Same(*afterSwap, *offscreen)) << "read after the swap";
    EXPECT_TRUE(Same(*shownAgain, *offscreen)) << "shown again";
}

} // namespace
