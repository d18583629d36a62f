/*
 * Checks how the outer layer of the player model's head is drawn over the base layer, and how a
 * picture of the view is saved. The fixture paints a 64 x 64 skin, gives it to all the model's
 * renderers and points a camera at the face. The blending and visibility tests then repaint parts
 * of the skin or switch parts off, and read the middle of the screen through Centre, which applies
 * the painting and draws a frame. The last test renders the view into a picture of its own
 * instead.
 */
#include "platform/assets/Sprite.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "preview/PictureSaver.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/render/GlTestSupport.h"

using namespace engine;

namespace {

const Color32 kBlue{0, 0, 255, 255};
const Color32 kGreen{0, 200, 0, 255};
const Color32 kClear{0, 0, 0, 0};

// Ranges leave out their upper ends, and rows count from the top of the net while texture rows
// count from the bottom: net row 8 of 64 becomes texture row 55. Nothing is applied here, so the
// caller must do that before the paint can show.
void FillNet(Texture2D& skin, int x0, int x1, int y0, int y1, Color32 c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            skin.SetPixel(x, skin.height() - 1 - y, ToColor(c));
}

// The head seen straight from the front, filling the middle of the screen; the whole outer layer
// clear unless a case paints it.
class OuterLayerRender : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        skin = std::make_shared<Texture2D>(64, 64);
        // The order matters, as later fills paint over earlier ones: grey everywhere, then the
        // clear outer layer areas, then the blue face.
        FillNet(*skin, 0, 64, 0, 64, Color32{128, 128, 128, 255});
        FillNet(*skin, 32, 64, 0, 16, kClear);
        FillNet(*skin, 0, 64, 32, 48, kClear);
        FillNet(*skin, 0, 16, 48, 64, kClear);
        FillNet(*skin, 48, 64, 48, 64, kClear);
        FillNet(*skin, 8, 16, 8, 16, kBlue); // the face
        model = Instantiate(scenes::PlayerModelTemplate(false));
        for (Renderer* r : model->GetComponentsInChildren<Renderer>(true))
            r->material()->SetMainTexture(skin);
        GameObject* eye = GameObject::Create("Camera");
        // The head's centre is 28 skin pixels up and the model faces -z, so from here the camera
        // looks straight at the face.
        eye->transform()->SetPosition({0, 28 * scenes::kPlayerPixel, -3});
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(30);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }
    Color32 Centre() {
        // Applied on each call, so a test can paint and read at once.
        skin->Apply();
        Frame();
        return ScreenPixel(kSize / 2, kSize / 2);
    }
    // The path runs from the model's root, with a slash before a child, and must name an existing
    // part because the result of Find is used unchecked.
    GameObject* Part(const char* path) { return model->transform()->Find(path)->gameObject(); }

    std::shared_ptr<Texture2D> skin;
    GameObject* model = nullptr;
    Camera* camera = nullptr;
};

TEST_F(OuterLayerRender, AHalfClearOuterTexelBlendsOverTheFaceByItsAlpha) {
    // Cut at one half, 40 vanished and 200 covered the face whole.
    for (uint8_t alpha : {40, 128, 200}) {
        FillNet(*skin, 40, 48, 8, 16, Color32{255, 0, 0, alpha});
        // Red by its alpha over the opaque blue face: alpha 40 gives red 40 and blue 255 - 40 =
        // 215.
        Color32 expected{alpha, 0, static_cast<uint8_t>(255 - alpha), 255};
        EXPECT_TRUE(Near(Centre(), expected, 4)) << "alpha " << int(alpha);
    }
}

TEST_F(OuterLayerRender, TheInsideOfTheHatShowsThroughAHole) {
    // No head inside, a clear hat front (the hole) and an opaque green hat back: through the hole
    // the camera sees the back's inner side.
    Part("Head")->GetComponent<Renderer>()->SetEnabled(false);
    // These columns are the back of the hat. Its front at 40 to 48 is still clear from SetUp.
    FillNet(*skin, 56, 64, 8, 16, kGreen);
    // If only outward-facing sides were drawn, the black background would show here instead.
    EXPECT_TRUE(Near(Centre(), kGreen, 4));
}

TEST_F(OuterLayerRender, TurningTheHeadsOuterLayerOffShowsTheFace) {
    FillNet(*skin, 40, 48, 8, 16, Color32{255, 0, 0, 255});
    EXPECT_TRUE(Near(Centre(), Color32{255, 0, 0, 255}, 4)) << "the hat covers the face";
    auto* layout = model->GetComponent<scenes::PlayerSkinLayout>();
    // Takes the head's bit out of the full set, so the other outer parts stay on, as the jacket
    // check confirms.
    layout->SetOuterParts(scenes::kAllOuterParts & ~scenes::PlayerOuterPartBit("Head"));
    // The hat's pixels are still opaque red, so blue can only mean that the hat itself is not
    // drawn.
    EXPECT_TRUE(Near(Centre(), kBlue, 4));
    EXPECT_FALSE(Part("Head/Hat")->GetComponent<Renderer>()->enabled());
    EXPECT_TRUE(Part("Body/Jacket")->GetComponent<Renderer>()->enabled());
    layout->SetOuterParts(scenes::kAllOuterParts);
    EXPECT_TRUE(Near(Centre(), Color32{255, 0, 0, 255}, 4)) << "back on";
}

} // namespace

namespace {

TEST_F(OuterLayerRender, ThePictureOfTheViewHasTheAskedSizeAndClearCorners) {
    // Needed here because this test does not go through Centre.
    skin->Apply();
    // An opaque background, so clear corners in the picture show that it does not take over the
    // camera's own colour. The later checks see that this colour is kept and that no target is
    // left on the camera.
    camera->SetBackgroundColor({0, 0, 1, 1});
    // Twice the screen's size, so a picture that merely copied the screen's size would fail.
    auto picture = PictureSaver::RenderView(*camera, 2 * kSize, 2 * kSize);
    // Through PNG and back, as it is saved.
    Texture2D read(2, 2);
    // Loading replaces the 2 x 2 size given above with that of the PNG.
    read.LoadImage(picture->EncodeToPNG());
    ASSERT_EQ(read.width(), 2 * kSize);
    ASSERT_EQ(read.height(), 2 * kSize);
    for (auto [x, y] :
         {std::pair{0, 0}, {2 * kSize - 1, 0}, {0, 2 * kSize - 1}, {2 * kSize - 1, 2 * kSize - 1}})
        EXPECT_EQ(ToColor32(read.GetPixel(x, y)).a, 0) << x << ", " << y;
    EXPECT_TRUE(Near(ToColor32(read.GetPixel(kSize, kSize)), kBlue, 4)) << "the face, opaque";
    EXPECT_TRUE(Near(ToColor32(camera->backgroundColor()), Color32{0, 0, 255, 255})) << "left as it was";
    EXPECT_EQ(camera->targetTexture(), nullptr);

    // Over the backdrop instead: no clear pixel is left, the face stays.
    auto backdropPixels = std::make_shared<Texture2D>(4, 4);
    std::vector<Color32> green(16, kGreen);
    backdropPixels->SetPixels32(green);
    auto backdrop = Sprite::Create(backdropPixels, {0, 0, 4, 4}, {0.5f, 0.5f});
    // Changes the picture in place. Its clear corner must turn green, while the opaque face in the
    // middle at (200, 200) stays blue.
    PictureSaver::PutOverBackdrop(*picture, *backdrop);
    EXPECT_TRUE(Near(ToColor32(picture->GetPixel(0, 0)), kGreen, 1));
    EXPECT_TRUE(Near(ToColor32(picture->GetPixel(kSize, kSize)), kBlue, 4));
}

} // namespace
