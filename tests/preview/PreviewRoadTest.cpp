// A user's road, scripted through the whole app: open a skin from the menu, turn it with a drag,
// pinch it, pick an animation, change the backdrop, and go back to the menu.
#include "catalogue/SkinSelector.h"
#include "platform/player/ScriptRunner.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/Image.h"
#include "scenes/backdrops/Backdrops.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

using namespace engine;

// The three scripts depend on each other's end state, so each run is asserted: a failed step stops
// the test before later checks read a scene that never opened.
TEST(PreviewRoad, FromTheMenuThroughThePreviewAndBack) {
    testsupport::WholeApp world(3, 6);
    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);

    player::ScriptRunner open("press-first PreviewFromJson 2\n"
                              "frames 3\n"
                              "expect-scene SkinPreview\n"
                              "expect-tag Player\n"
                              "expect-event Open skin screen\n",
                              "open-skin.script");
    ASSERT_TRUE(world.player.Run(open, 600)) << open.Error();
    world.Frames(2);
    // This pointer stays good through the second script, which never leaves the preview. It is not
    // used after the third, which does.
    GameObject* player = FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    Quaternion facing = player->transform()->rotation();
    // Copied as text before anything else happens, so the last check can show that the selection
    // outlives the way back to the menu.
    std::string title = SkinSelector::_instance->SelectedSkin().title;

    // The pinch opens from 120 to 320 pixels; at the preview's rate that adds about 200 * 1.5 /
    // 1500 = 0.2 to the scale, well over the 1.1 asked for below. The animations list has to be
    // opened before its dance entry can be pressed.
    player::ScriptRunner visit("drag 150 520 390 520 12\n"
                               "pinch 270 520 120 320 8\n"
                               "press-action AnimationsScrollView.Interact\n"
                               "press PreviewCanvas/AnimationsPanel/List/Viewport/Content/Anim_dance\n"
                               "expect-event Animation use\n"
                               "press-action BackgroundChange.UpBackGroundSwipe\n"
                               "expect-event Background change\n",
                               "preview-visit.script");
    ASSERT_TRUE(world.player.Run(visit, 600)) << visit.Error();
    EXPECT_FALSE(player->transform()->rotation() == facing) << "the drag turned it";
    EXPECT_GT(player->transform()->localScale().x, 1.1f) << "the pinch spread it";
    EXPECT_EQ(player->GetComponentInChildren<Animator>()->CurrentStateName(), "dance");
    auto* backdrop = FindObjectByPath("PreviewCanvas/Backdrop")->GetComponent<Image>();
    // The preview starts on the first backdrop, so one step up lands on index 1.
    EXPECT_EQ(backdrop->sprite(), scenes::BackdropSprites().at(1));

    player::ScriptRunner back("press-action SkinPreviewSceneManager.Back\n"
                              "expect-event Go back\n"
                              "wait 2\n"
                              "expect-scene Menu\n",
                              "back.script");
    ASSERT_TRUE(world.player.Run(back, 600)) << back.Error();
    EXPECT_EQ(SkinSelector::_instance->SelectedSkin().title, title);
}
