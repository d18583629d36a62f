/*
 * Drives the paint scene through taps and a held button, then reads the outcome off the texture
 * the character wears. PaintScene reaches the editor by way of the preview of skin 2, anew for
 * each test. FacePixel gives the taps their screen points and holds only until the character is
 * turned. The last test calls the saver directly, checking its aim and that a save puts the view
 * back.
 */
#include "painting/PaintedSkinSaver.h"
#include "painting/Painting.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "tests/preview/PreviewSceneSupport.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using engine::GameObject;
using engine::Texture2D;
using previewtest::PreviewWorld;

namespace {

struct PaintScene : PreviewWorld {
    PaintScene() {
        OpenSkin(2);
        Tap("PreviewCanvas/ToolRow/Paint");
        Frames(1);
    }
    // Takes the first renderer found; the first test checks that the character's renderers share
    // one texture, so any of them would do.
    std::shared_ptr<Texture2D> Worn() {
        return engine::FindWithTag("Player")
            ->GetComponentInChildren<engine::Renderer>()
            ->material()
            ->mainTexture();
    }
    // The screen point of skin pixel (x, y from the top) of the face, on the still character.
    engine::Vector2 FacePixel(float x, float yFromTop) {
        // A skin pixel is 1/16 of a unit. Column 12 is the face's middle and row 8 its top, so
        // (12, 12) lands at x = 0.5 / 16 and y = 27.5 / 16, the centre of that pixel.
        constexpr float px = 1.0f / 16;
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(
            {(x + 0.5f - 12) * px, (32 - (yFromTop + 0.5f - 8)) * px, -4 * px});
        return {s.x, s.y};
    }
};

} // namespace

TEST(PaintScene, TheCharacterWearsATwentyFoldCopyOfTheCurrentSkin) {
    PaintScene p;
    ASSERT_EQ(p.Scene(), "Paint");
    auto worn = p.Worn();
    ASSERT_EQ(worn->width(), 1280);
    ASSERT_EQ(worn->height(), 1280);
    EXPECT_EQ(worn->filterMode(), engine::FilterMode::Point);
    const auto& skin = *SkinSelector::_instance->SelectedSkinImage();
    for (auto* r : engine::FindWithTag("Player")->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_EQ(r->material()->mainTexture(), worn) << "one texture for every part";
    // Each texel must match the skin pixel whose block it lies in: (247, 1039) divides down to
    // (12, 51), and 1279 to 63, the last one.
    for (auto [x, y] : {std::pair{0, 0}, {12 * 20 + 7, 51 * 20 + 19}, {1279, 1279}})
        EXPECT_EQ(worn->GetPixel(x, y), skin.GetPixel(x / 20, y / 20));
    EXPECT_EQ(engine::FindObjectOfType<Painting>()->_skin.get(), &skin)
        << "the palette comes from the skin itself";
}

// Skin 2 wears a hood whose front covers the whole face: a tap paints the hood's block that is
// seen there, black at first, and the face beneath keeps its colours.
TEST(PaintScene, TapsPaintTheBlockSeenUnderTheFinger) {
    PaintScene p;
    const auto& skin = *SkinSelector::_instance->SelectedSkinImage();
    ASSERT_GT(skin.GetPixel(44, 51).a, 0) << "the fixture's hood covers the face";
    // The hood lies 32 columns right of the face in the skin, and GetPixel counts rows from the
    // bottom: (12, 12) paints (44, 51) and (9, 14) paints (41, 49).
    p.Tap(p.FacePixel(12, 12));
    p.Tap(p.FacePixel(9, 14));
    auto worn = p.Worn();
    EXPECT_EQ(worn->GetPixel(44 * 20 + 3, 51 * 20 + 3), engine::Color::Black());
    EXPECT_EQ(worn->GetPixel(41 * 20 + 10, 49 * 20 + 10), engine::Color::Black());
    EXPECT_NE(worn->GetPixel(43 * 20 + 10, 51 * 20 + 10), engine::Color::Black());
    for (auto [x, y] : {std::pair{12, 51}, {9, 49}})
        EXPECT_EQ(worn->GetPixel(x * 20 + 10, y * 20 + 10), skin.GetPixel(x, y)) << "the face under the hood";
}

TEST(PaintScene, TurnButtonsAndBackReturnToThePreview) {
    PaintScene p;
    GameObject* player = engine::FindWithTag("Player");
    engine::Vector2 right = p.Centre("PaintCanvas/BottomBar/TurnRight");
    p.engine().input().FingerDown(0, right);
    p.Frames(32);
    p.engine().input().FingerUp(0, right);
    p.Frames(1);
    // Above 0.5 means less than 60 degrees apart, so the exact angle reached in the held frames
    // does not matter.
    EXPECT_GT(glm::dot(player->transform()->forward(), engine::Camera::main()->transform()->right()), 0.5f)
        << "its front came round to the viewer's right";

    p.Tap("PaintCanvas/TopBar/Back");
    p.Frames(1);
    EXPECT_EQ(p.Scene(), "SkinPreview");
}

// The saved skin's picture takes in the whole character, centred, whatever the editor's camera
// shows; the camera and the pointer's outline are as they were once it is taken.
TEST(PaintScene, TheSavedPictureFramesTheWholeCharacterAndLeavesTheViewAlone) {
    PaintScene p;
    ASSERT_EQ(p.Scene(), "Paint");
    auto* saver = engine::FindObjectOfType<PaintedSkinSaver>();
    ASSERT_NE(saver, nullptr);
    engine::Transform* eye = engine::Camera::main()->transform();

    engine::Bounds box;
    bool any = false;
    for (auto* r : engine::FindWithTag("Player")->GetComponentsInChildren<engine::Renderer>()) {
        engine::Bounds b = r->bounds();
        box =
            any ? engine::Bounds::FromMinMax(glm::min(box.min(), b.min()), glm::max(box.max(), b.max())) : b;
        any = true;
    }
    ASSERT_TRUE(any);
    auto aim = PaintedSkinSaver::AimAt(box, eye->position(), eye->rotation());
    engine::Vector3 forward = aim.rotation * engine::Vector3(0, 0, 1);
    EXPECT_GT(glm::dot(glm::normalize(box.center - eye->position()), forward), 0.9999f) << "centred";
    // Bits 0, 1 and 2 pick the larger end in x, y and z: corner 5 is max x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        engine::Vector3 c(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                          corner & 4 ? box.max().z : box.min().z);
        float degrees = glm::degrees(std::acos(glm::dot(glm::normalize(c - eye->position()), forward)));
        EXPECT_LT(degrees, aim.fieldOfView / 2) << "corner " << corner;
    }
    GameObject* outline = saver->_hideWhilePicturing.Get();
    ASSERT_NE(outline, nullptr);
    // Switched on by hand, so that the last check can tell an outline put back from one left
    // hidden.
    outline->SetActive(true);
    engine::Quaternion before = eye->rotation();
    // No frame runs between the save and the checks, as the save leads on to another scene while
    // eye and outline are plain pointers into this one.
    saver->SaveAsMySkin();
    EXPECT_EQ(eye->rotation(), before);
    EXPECT_TRUE(outline->activeSelf());
}
