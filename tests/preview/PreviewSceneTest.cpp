/*
 * Opens the real preview scene headlessly and checks what a user sees and can do there: the
 * dressed character, the layout around it, gestures, zoom, skin and backdrop changes, animations,
 * own skins and the AR button. Preview selects a skin as a menu tap would and lets the scene load,
 * so each test starts on a settled screen with the analytics list emptied. The tests then tap
 * objects by path or feed fingers to the input, run frames, and read the result from the scene's
 * components. Timings count in frames of 1/64 second.
 */
#include "app/ButtonLogInput.h"
#include "collections/FavoritesSystem.h"
#include "platform/assets/RenderTexture.h"
#include "platform/player/ScriptRunner.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/services/ArAvailability.h"
#include "platform/services/desktop/DesktopArAvailability.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "preview/AnimationSetButton.h"
#include "preview/AnimationsScrollView.h"
#include "preview/CameraInfoControls.h"
#include "preview/InstatiateCharacter.h"
#include "preview/TouchDetector.h"
#include "scenes/backdrops/Backdrops.h"
#include "scenes/kit/Style.h"
#include "scenes/templates/PlayerAnimations.h"
#include "tests/preview/PreviewSceneSupport.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <set>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using previewtest::PreviewWorld;

namespace {

struct Preview : PreviewWorld {
    // The number is an index into the three-skin category, so the default 1 is "Knight", with a
    // neighbour on each side. -1 opens an own skin without a record.
    explicit Preview(int skin = 1) { OpenSkin(skin); }
    GameObject* Player() { return engine::FindWithTag("Player"); }
    engine::Camera* Camera() { return engine::Camera::main(); }
    std::string Name() { return Get<engine::Text>("PreviewCanvas/NameRow/NamePill/SkinName")->text(); }
    // Reads only the first renderer; the first test below shows that all of the character's
    // renderers wear the same texture.
    std::shared_ptr<engine::Texture2D> Worn() {
        return Player()->GetComponentInChildren<engine::Renderer>()->material()->mainTexture();
    }
};

} // namespace

TEST(PreviewScene, DressesTheCharacterAndDrawsItBehindAClearInterface) {
    Preview p;
    ASSERT_EQ(p.Scene(), "SkinPreview");
    GameObject* player = p.Player();
    ASSERT_NE(player, nullptr);
    for (engine::Renderer* r : player->GetComponentsInChildren<engine::Renderer>())
        EXPECT_EQ(r->material()->mainTexture(), SkinSelector::_instance->SelectedSkinImage());
    EXPECT_EQ(p.Name(), "Knight");
    EXPECT_TRUE(p.Find("PreviewCanvas/NameRow/SkinChange")->activeSelf());

    // The camera draws into a screen-sized picture that clears to transparent; the raw image that
    // shows it lies over the backdrop, which shows the first picture.
    engine::Camera* camera = p.Camera();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->targetTexture());
    EXPECT_EQ(camera->targetTexture()->width(), engine::Screen::Width());
    EXPECT_EQ(camera->targetTexture()->height(), engine::Screen::Height());
    EXPECT_EQ(camera->backgroundColor().a, 0);
    auto* view = p.Get<engine::RawImage>("PreviewCanvas/View3D");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->renderTexture(), camera->targetTexture());
    auto* backdrop = p.Get<engine::Image>("PreviewCanvas/Backdrop");
    EXPECT_EQ(backdrop->sprite(), scenes::BackdropSprites().front());
    // Later siblings are drawn on top, so the backdrop needs the lower index to stay behind the
    // character's picture.
    EXPECT_LT(backdrop->transform()->GetSiblingIndex(), view->transform()->GetSiblingIndex());

    // Nothing visible of the interface covers the middle of the screen, where the character is.
    Vector2 middle(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.55f);
    for (auto* g : engine::FindObjectsOfType<engine::Graphic>()) {
        // The backdrop and the 3D view are meant to fill this spot, and a graphic drawn with zero
        // alpha hides nothing, so neither counts as cover.
        if (g == backdrop || g == view || !g->rectTransform() || g->DrawColor().a == 0) continue;
        EXPECT_FALSE(g->rectTransform()->WorldRect().Contains(middle))
            << g->transform()->Path() << " covers the character";
    }

    // The character faces the camera and is seen whole, above the bottom controls.
    Vector3 toCamera = camera->transform()->position() - player->transform()->position();
    // Dropping the height leaves only the heading, so a camera placed above or below the character
    // doesn't spoil the comparison. A dot product over 0.99 means within about 8 degrees.
    toCamera = glm::normalize(Vector3(toCamera.x, 0, toCamera.z));
    GameObject* model = player->transform()->Find("Model")->gameObject();
    // The model's face is on its local -z while the holder's front is +z, so the model has to sit
    // half a turn round inside the holder. Gestures turn the holder, and both checks together keep
    // the two in step.
    EXPECT_GT(glm::dot(model->transform()->rotation() * Vector3(0, 0, -1), toCamera), 0.99f)
        << "the face looks at it";
    EXPECT_GT(glm::dot(player->transform()->forward(), toCamera), 0.99f) << "so does the holder's forward";
    // The character is measured from y 0 to y 2. Viewport heights run from 0 at the bottom to 1 at
    // the top, so the interface edges are divided by the screen height to match.
    Vector3 feet = camera->WorldToViewportPoint({0, 0, 0}), head = camera->WorldToViewportPoint({0, 2, 0});
    float toolsTop =
        p.Find("PreviewCanvas/ToolRow")->rectTransform()->WorldRect().yMax() / engine::Screen::Height();
    float topBar =
        p.Find("PreviewCanvas/NameRow")->rectTransform()->WorldRect().yMin() / engine::Screen::Height();
    EXPECT_GT(feet.y, toolsTop);
    EXPECT_LT(head.y, topBar);
}

TEST(PreviewScene, HoldsEveryPartOfTheScreen) {
    Preview p;
    auto* handling = engine::FindObjectOfType<InstatiateCharacter>();
    ASSERT_NE(handling, nullptr);
    EXPECT_NE(engine::FindObjectOfType<TouchDetector>(), nullptr);
    EXPECT_FALSE(handling->_needMove);
    EXPECT_TRUE(handling->_needToRotate);
    EXPECT_EQ(handling->_character.Get(), p.Player());
    EXPECT_NE(p.Camera()->gameObject()->GetComponent<CameraInfoControls>(), nullptr);

    // One animation button per trigger of the character's graph.
    std::set<std::string> triggers, buttons;
    auto graph = scenes::PlayerAnimatorController();
    for (const auto& t : graph->transitions())
        triggers.insert(t.trigger);
    // The true includes inactive objects; without it the buttons would be missed, because their
    // panel starts closed.
    for (auto* b : p.Find("PreviewCanvas")->GetComponentsInChildren<AnimationSetButton>(true))
        buttons.insert(b->_triggerNam);
    EXPECT_EQ(buttons, triggers);

    for (const char* path : {"PreviewCanvas/ZoomControls/ZoomIn", "PreviewCanvas/ZoomControls/ZoomOut"})
        EXPECT_NE(p.Get<ButtonLogInput>(path), nullptr) << path;
    EXPECT_NE(engine::FindObjectOfType<FavoritesSystem>(), nullptr);
    EXPECT_GT(p.Find("PreviewCanvas/TopBar/StarSlot")->transform()->childCount(), 0)
        << "the star sits in its slot";
    EXPECT_GT(p.Find("PreviewCanvas/ActionBar")->transform()->childCount(), 0) << "export and share";
    EXPECT_FALSE(p.Find("PreviewOverlay/PlayServicesWindow")->activeSelf());
    EXPECT_FALSE(p.Find("PreviewCanvas/AnimationsPanel")->activeSelf());
}

TEST(PreviewScene, GesturesTurnAndScaleTheCharacterTheWaysTheUserExpects) {
    Preview p;
    GameObject* player = p.Player();
    Vector3 viewerRight = p.Camera()->transform()->right();

    p.engine().input().FingerDown(0, {200, 500});
    p.Frames(1);
    // The 100 pixels are spread over ten frames, as a finger would move, so the turn is the sum of
    // small steps.
    for (int i = 1; i <= 10; ++i) {
        p.engine().input().FingerMove(0, {200.0f + 10 * i, 500});
        p.Frames(1);
    }
    p.engine().input().FingerUp(0, {300, 500});
    p.Frames(1);
    EXPECT_GT(glm::dot(player->transform()->forward(), viewerRight), 0.1f)
        << "a drag right turns its front to the right";
    EXPECT_EQ(player->transform()->position(), Vector3(0, 0, 0)) << "a drag turns it, it does not move it";

    float scale = player->transform()->localScale().x;
    player::ScriptRunner spread("pinch 270 500 100 400 10\n");
    ASSERT_TRUE(p.player.Run(spread, 100)) << spread.Error();
    // The fingers open from 100 to 400 pixels, so the scale should grow by 300 * 1.5 / 1500 = 0.3.
    EXPECT_NEAR(player->transform()->localScale().x - scale, 300 * 1.5f / 1500, 0.02f);
}

TEST(PreviewScene, ZoomButtonsZoomWhileHeldUpToTheLimit) {
    Preview p;
    auto* zoom = p.Camera()->gameObject()->GetComponent<CameraInfoControls>();
    float z = p.Camera()->transform()->position().z;
    Vector2 in = p.Centre("PreviewCanvas/ZoomControls/ZoomIn");
    p.engine().input().FingerDown(0, in);
    p.Frames(32); // half a second held
    // 32 frames of 1/64 second are half a second of zoom. The tolerance of one and a half steps
    // allows for a frame gained or lost around the press.
    EXPECT_NEAR(p.Camera()->transform()->position().z - z, zoom->_zoomSpeed * 32 / 64.0f,
                zoom->_zoomSpeed / 64.0f * 1.5f);
    p.Frames(64 * 4);
    // Four more seconds run well into the limit. The last permitted step may start just below it,
    // so the zoom comes to rest past the limit by no more than one frame's step.
    EXPECT_LE(zoom->_nowZoom, zoom->_minZoomDistance + zoom->_zoomSpeed / 64.0f);
    EXPECT_GT(zoom->_nowZoom, zoom->_minZoomDistance);
    p.engine().input().FingerUp(0, in);
    p.Frames(1);
    float held = p.Camera()->transform()->position().z;
    p.Frames(10);
    EXPECT_EQ(p.Camera()->transform()->position().z, held) << "released: no more zoom";
}

TEST(PreviewScene, NextPreviousBackdropsAndAnimationsFromTheirButtons) {
    Preview p;
    auto first = p.Worn();
    p.Tap("PreviewCanvas/NameRow/SkinChange/Next");
    EXPECT_EQ(p.Name(), "Ninja");
    EXPECT_NE(p.Worn(), first);
    p.Tap("PreviewCanvas/NameRow/SkinChange/Previous");
    // Two steps back are needed: the first returns from "Ninja" to "Knight", the second reaches
    // "Creeper Kid" at index 0.
    p.Tap("PreviewCanvas/NameRow/SkinChange/Previous");
    EXPECT_EQ(p.Name(), "Creeper Kid");

    p.Tap("PreviewCanvas/BackdropControls/BackdropDown");
    // Going down from the first backdrop wraps round to the last.
    EXPECT_EQ(p.Get<engine::Image>("PreviewCanvas/Backdrop")->sprite(), scenes::BackdropSprites().back());

    p.Tap("PreviewCanvas/ToolRow/Animations");
    ASSERT_TRUE(p.Find("PreviewCanvas/AnimationsPanel")->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstAnim", 0), 1);
    p.Tap("PreviewCanvas/AnimationsPanel/List/Viewport/Content/Anim_dance");
    auto* animator = p.Player()->GetComponentInChildren<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), "dance");
    p.Tap("PreviewCanvas/ToolRow/PlayPause");
    EXPECT_EQ(animator->speed(), 0);

    // The order and number are exact: three arrow taps, one backdrop, one animation. Opening the
    // list and pausing report nothing, and the events of opening the skin were cleared beforehand.
    EXPECT_EQ(p.analytics.Reported(), (std::vector<std::string>{"Skin change", "Skin change", "Skin change",
                                                                "Background change", "Animation use"}));
}

TEST(PreviewScene, AnimationsButtonFlashesGoldUntilTheListIsOpened) {
    Preview p;
    auto* glyph = p.Get<engine::Image>("PreviewCanvas/ToolRow/Animations/Icon");
    bool flashed = false;
    // Stops at the first gold frame, since the flash comes and goes, and gives up after three
    // seconds.
    for (int i = 0; i < 64 * 3 && !flashed; ++i) {
        p.Frames(1);
        flashed = glyph->color() == kit::style::Gold;
    }
    EXPECT_TRUE(flashed);
    p.Tap("PreviewCanvas/ToolRow/Animations");
    p.Frames(64 * 2);
    EXPECT_EQ(glyph->color(), engine::Color::White());
}

TEST(PreviewScene, AnOwnSkinHidesTheArrowsAndTheStar) {
    Preview p(-1);
    // Without a record there is no place in the category to step from, so the arrows are hidden.
    // The star's slot stays and only its child is switched off.
    EXPECT_FALSE(p.Find("PreviewCanvas/NameRow/SkinChange")->activeSelf());
    EXPECT_FALSE(
        p.Find("PreviewCanvas/TopBar/StarSlot")->transform()->GetChild(0)->gameObject()->activeSelf());
}

TEST(PreviewScene, ArShowsItsWindowWhenTheServicesAreMissing) {
    Preview p;
    // The status must be stored before the tap, because the tap starts the check. This value leads
    // to the window, the one further down to the loading screen.
    engine::PlayerPrefs::SetInt(services::DesktopArAvailability::kStatusKey, 201);
    p.Tap("PreviewCanvas/ToolRow/Ar");
    p.Frames(1); // the check answers
    ASSERT_TRUE(p.Find("PreviewOverlay/PlayServicesWindow")->activeSelf());
    p.Tap("PreviewOverlay/PlayServicesWindow/Card/Buttons/Store");
    EXPECT_EQ(p.engine().app().openedUrls.size(), 1u);
    p.Tap("PreviewOverlay/PlayServicesWindow/Card/Buttons/Close");
    EXPECT_FALSE(p.Find("PreviewOverlay/PlayServicesWindow")->activeSelf());
    // Read before the second tap, so it covers the first attempt alone; the window's Store and
    // Close buttons add no events of their own.
    EXPECT_EQ(p.analytics.Reported(),
              (std::vector<std::string>{"Go to AR button press", "Not installed play services"}));

    engine::PlayerPrefs::SetInt(services::DesktopArAvailability::kStatusKey, 203);
    p.Tap("PreviewCanvas/ToolRow/Ar");
    p.Frames(3);
    EXPECT_EQ(p.Scene(), "LoadingScreen");
}
