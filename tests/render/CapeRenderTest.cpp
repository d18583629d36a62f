// The cape and the elytra drawn on the player model: a cape picture added as an own cape shows
// its faces where the game puts them, behind the character on screen and in the saved picture,
// and moves with the animations.
#include "collections/OwnCapes.h"
#include "platform/assets/File.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Renderer.h"
#include "platform/settings/PlayerPrefs.h"
#include "preview/PictureSaver.h"
#include "scenes/templates/PlayerCape.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/render/GlTestSupport.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

const Color32 kSkinGrey{128, 128, 128, 255};
const Color32 kOutsideLeft{230, 200, 30, 255}; // the left half of the outside, as the picture shows it
const Color32 kOutsideRight{220, 40, 40, 255};
const Color32 kInside{40, 200, 60, 255};
const Color32 kEdge{40, 60, 220, 255};
const Color32 kWing{250, 130, 20, 255};

// Fills picture pixels [x0, x1) x [y0, y1), rows counted from the top.
void Fill(Texture2D& t, int x0, int x1, int y0, int y1, Color32 c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            t.SetPixel(x, t.height() - 1 - y, ToColor(c));
}

// A 64 x 32 cape with one colour per face; the outside in two halves, so a mirror image shows.
Texture2D CapePicture() {
    Texture2D cape(64, 32);
    Fill(cape, 0, 64, 0, 32, {0, 0, 0, 0});
    Fill(cape, 1, 21, 0, 1, kEdge);   // top and bottom
    Fill(cape, 0, 1, 1, 17, kEdge);   // the sides
    Fill(cape, 11, 12, 1, 17, kEdge); //
    Fill(cape, 1, 6, 1, 17, kOutsideLeft);
    Fill(cape, 6, 11, 1, 17, kOutsideRight);
    Fill(cape, 12, 22, 1, 17, kInside);
    Fill(cape, 22, 46, 0, 22, kWing); // the elytra's net
    cape.Apply();
    return cape;
}

bool IsCape(Color32 c) {
    return Near(c, kOutsideLeft, 24) || Near(c, kOutsideRight, 24);
}
// Any face of the cape, however lit: the skin is grey and the background black, every cape face
// has a strong colour.
bool IsAnyCapeFace(Color32 c) {
    int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return high - low > 60;
}

class CapeRender : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        std::filesystem::create_directories(temp.Path() / "data");
        engine->app().persistentDataPath = (temp.Path() / "data").string();
        PlayerPrefs::Open(temp.Path() / "data" / "settings.sqlite");

        // The road a user takes: a picture file added as an own cape, read back from its copy.
        auto picked = temp.Path() / "my cape.png";
        File::WriteAllBytes(picked, CapePicture().EncodeToPNG());
        LocalCapeModel added = OwnCapes::Import(picked.string());
        std::filesystem::remove(picked);
        cape = OwnCapes::LoadPicture(added);

        model = Instantiate(scenes::PlayerModelTemplate(true));
        auto skin = std::make_shared<Texture2D>(64, 64);
        Fill(*skin, 0, 64, 0, 64, kSkinGrey);
        skin->Apply();
        // As the preview dresses the model: every renderer gets the skin.
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
            r->material()->SetMainTexture(skin);
        worn = model->GetComponent<scenes::PlayerCape>();

        GameObject* eye = GameObject::Create("Camera");
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(30);
        camera->SetBackgroundColor({0, 0, 0, 1});
        LookFromBehind(3);
    }
    void TearDown() override {
        PlayerPrefs::Close();
        GlTest::TearDown();
    }

    // At the height of the cape's middle, `distance` units behind the model, looking at its back.
    void LookFromBehind(float distance) {
        camera->transform()->SetPosition({0, kCapeMiddleY, distance});
        camera->transform()->SetRotation(Quaternion::LookRotation({0, 0, -1}));
    }
    void LookFromFront() {
        camera->transform()->SetPosition({0, kCapeMiddleY, -3});
        camera->transform()->SetRotation(Quaternion::LookRotation({0, 0, 1}));
    }

    // The screen's pixels that match `match`.
    template <class Match> std::vector<bool> Mask(Match match) {
        auto shot = renderer->CaptureScreen();

        std::vector<bool> mask(size_t(kSize) * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                mask[size_t(y) * kSize + x] = match(ToColor32(shot->GetPixel(x, y)), x);
        return mask;
    }
    static int Count(const std::vector<bool>& mask) {
        return static_cast<int>(std::count(mask.begin(), mask.end(), true));
    }
    static int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i)
            n += a[i] != b[i];
        return n;
    }
    void Play(const char* state, int frames) {
        model->GetComponent<Animator>()->Play(state);
        for (int i = 0; i < frames; ++i)
            Frame();
    }

    // The cape hangs from the shoulders (24 skin pixels up) 16 pixels down.
    static constexpr float kCapeMiddleY = 16 * scenes::kPlayerPixel;
    testsupport::TempDir temp;
    std::shared_ptr<Texture2D> cape;
    GameObject* model = nullptr;
    scenes::PlayerCape* worn = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CapeRender, TheOutsideShowsBehindTheCharacterUprightAndTheInsideFacesTheBack) {
    Frame();
    const int c = kSize / 2, off = 20;
    EXPECT_TRUE(Near(ScreenPixel(c - off, c), kSkinGrey)) << "no cape until one is worn";

    worn->Wear(cape, false);
    Frame();
    // Seen from behind, the picture reads as drawn: its left half on the viewer's left.
    EXPECT_TRUE(Near(ScreenPixel(c - off, c), kOutsideLeft, 6));
    EXPECT_TRUE(Near(ScreenPixel(c + off, c), kOutsideRight, 6));
    // The skin stays on the body: the cape is 10 pixels wide, the body 8, so past the cape's
    // edge (5 pixels from the middle, about 41 screen pixels here) the arms show.
    EXPECT_TRUE(Near(ScreenPixel(c + 50, c), kSkinGrey)) << "an arm beside the cape";

    // From the front, with the body not drawn, the face against the back shows.
    model->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>()->SetEnabled(false);
    model->transform()->Find("Body/Jacket")->gameObject()->GetComponent<MeshRenderer>()->SetEnabled(false);
    LookFromFront();
    Frame();
    EXPECT_TRUE(Near(ScreenPixel(c, c), kInside, 6));

    worn->Wear(nullptr, false);
    LookFromBehind(3);
    Frame();
    EXPECT_FALSE(IsCape(ScreenPixel(c - off, c))) << "taken off again";
}

TEST_F(CapeRender, TheSavedPictureShowsTheCape) {
    worn->Wear(cape, false);
    Frame();
    auto picture = PictureSaver::RenderView(*camera, 2 * kSize, 2 * kSize);
    EXPECT_TRUE(Near(ToColor32(picture->GetPixel(kSize - 40, kSize)), kOutsideLeft, 6));
    EXPECT_TRUE(Near(ToColor32(picture->GetPixel(kSize + 40, kSize)), kOutsideRight, 6));
}

TEST_F(CapeRender, TheCapeSwaysInAWalkAndLiftsInFlight) {
    worn->Wear(cape, false);
    // Only the cape drawn, so a swinging arm passing in front of it changes nothing here.
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
        if (!scenes::IsPlayerCapeCloth(*r->gameObject())) r->SetEnabled(false);
    // Any face of the cape: lifted far enough, its inside turns towards a camera behind.
    auto capeMask = [this] { return Mask([](Color32 c, int) { return IsAnyCapeFace(c); }); };
    Play("idle", 2);
    auto idle = capeMask();
    ASSERT_GT(Count(idle), 1000) << "the cape is in view";

    // A quarter stride apart: streaming out and hanging closer.
    Play("walk", 15);
    auto stepOut = capeMask();
    for (int i = 0; i < 15; ++i)
        Frame();
    auto stepIn = capeMask();
    EXPECT_GT(Differing(stepOut, stepIn), 150) << "it sways with the steps";

    // Lying along the wind, the cape rises off the back, its inside towards the feet.
    Play("fly", 30);
    auto flying = capeMask();
    EXPECT_GT(Count(flying), 100) << "still in view";
    EXPECT_GT(Differing(idle, flying), 1000);
    EXPECT_GT(Differing(stepIn, flying), 1000);
    // Lying along the back it would show the camera its hem; lifted, it shows its inside.
    auto insideShown = [this] {
        return Count(Mask([](Color32 c, int) { return c.g > c.r + 60 && c.g > c.b + 60; }));
    };
    EXPECT_GT(insideShown(), 300);
    Play("idle", 2);
    EXPECT_EQ(insideShown(), 0) << "hanging, its inside faces the back";
}

TEST_F(CapeRender, ElytraFoldAlongTheBackAndSpreadInFlight) {
    worn->Wear(cape, true);
    LookFromBehind(8);
    const int c = kSize / 2;
    // Wing pixels far to the sides: folded wings stay within about 31 screen pixels of the middle
    // here, spread ones reach past 60 (seen almost edge on, as the flyer lies flat).
    auto wide = [this, c] {
        return Count(
            Mask([c](Color32 colour, int x) { return std::abs(x - c) > 45 && Near(colour, kWing, 24); }));
    };
    Play("idle", 2);
    EXPECT_TRUE(Near(ScreenPixel(c + 6, c + 20), kWing, 6)) << "a folded wing over the back";
    EXPECT_FALSE(IsCape(ScreenPixel(c - 6, c + 20))) << "no cape while the elytra are worn";
    EXPECT_EQ(wide(), 0);
    Play("fly", 30);
    EXPECT_GT(wide(), 40);
}

} // namespace
