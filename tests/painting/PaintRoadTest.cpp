// From a skin in the menu to the paint scene, a few painted pixels, and "save as my skin": the
// painted skin reaches the menu's naming screen and, once named, the user's own skins.
#include "catalogue/SkinSelector.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinNaming.h"
#include "menu/ScreenManager.h"
#include "painting/PaintedSkinSaver.h"
#include "painting/SkinEditor.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Input.h"
#include "platform/player/ScriptRunner.h"
#include "platform/scene3d/Camera.h"
#include "platform/services/Permissions.h"
#include "platform/services/StorageVolumes.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The screen point of skin pixel (x, y from the top) on the face of the still paint character.
Vector2 FacePixel(float x, float yFromTop) {
    constexpr float px = 1.0f / 16;
    Vector3 s = Camera::main()->WorldToScreenPoint(
        {(x + 0.5f - 12) * px, (32 - (yFromTop + 0.5f - 8)) * px, -4 * px});
    return {s.x, s.y};
}

} // namespace

TEST(PaintRoad, APaintedSkinIsNamedAndJoinsTheOwnSkins) {
    testsupport::WholeApp world(2, 4);
    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);
    player::ScriptRunner open("press-first PreviewFromJson 1\n"
                              "frames 3\n"
                              "expect-scene SkinPreview\n"
                              "press-action GoToScene.Load\n"
                              "frames 3\n"
                              "expect-scene Paint\n",
                              "to-paint.script");
    ASSERT_TRUE(world.player.Run(open, 600)) << open.Error();
    std::shared_ptr<Texture2D> original = SkinSelector::_instance->SelectedSkinImage();

    world.Tap(FacePixel(12, 12));
    world.Tap(FacePixel(10, 9));
    // Ctrl+S is the "Save as my skin" button.
    auto& keys = world.engine().input();
    keys.Key(KeyCode::LeftControl, true);
    world.Frames(1);
    keys.Key(KeyCode::S, true);
    world.Frames(1);
    keys.Key(KeyCode::S, false);
    keys.Key(KeyCode::LeftControl, false);
    player::ScriptRunner save("wait 2\n"
                              "expect-scene Menu\n"
                              "frames 3\n",
                              "save.script");
    auto* saver = FindObjectOfType<PaintedSkinSaver>();
    ASSERT_NE(saver, nullptr);
    // The carrier does nothing of its own on the way: the menu hands the record to the naming
    // screen as it builds it.
    PaintedSkinHandOver* carrier = PaintedSkinHandOver::Waiting();
    ASSERT_NE(carrier, nullptr);
    carrier->SetEnabled(false);
    ASSERT_TRUE(world.player.Run(save, 600)) << save.Error();
    ASSERT_EQ(PaintedSkinHandOver::Waiting(), carrier);
    carrier->SetEnabled(true);

    // The naming screen shows, holding the saved record; its files are in the data folder.
    ASSERT_TRUE(SkinNaming::_instance);
    EXPECT_EQ(SkinNaming::_instance->_localSkinModel.ID, carrier->_model.ID);
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
    const LocalSkinModel& named = SkinNaming::_instance->_localSkinModel;
    EXPECT_EQ(std::filesystem::path(named.pathToSkin).parent_path(), world.data.Path());
    EXPECT_EQ(named.pathToPreview, (world.data.Path() / (std::to_string(named.ID) + ".png")).string());
    EXPECT_TRUE(File::Exists(named.pathToPreview));
    EXPECT_TRUE(SkinNaming::_instance->_skinPreview->sprite()) << "the preview shows";

    // The skin file is the painted skin at 64 x 64: the two tapped pixels of the hood that covers
    // the face black, the rest as it was.
    Texture2D skin(2, 2);
    skin.LoadImage(File::ReadAllBytes(named.pathToSkin));
    ASSERT_EQ(skin.width(), 64);
    ASSERT_EQ(skin.height(), 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            bool painted = (x == 44 && y == 51) || (x == 42 && y == 54);
            ASSERT_EQ(skin.GetPixel(x, y), painted ? Color::Black() : original->GetPixel(x, y))
                << x << ", " << y;
        }

    size_t before = MySkinsManager::_instance->_localSkinsBase.LocalSkins.size();
    SkinNaming::_instance->_skinName->SetText("My painted knight");
    SkinNaming::_instance->Save();
    const auto& own = MySkinsManager::_instance->_localSkinsBase.LocalSkins;
    ASSERT_EQ(own.size(), before + 1);
    EXPECT_EQ(own.back().pathToSkin, named.pathToSkin);
    EXPECT_EQ(own.back().name, "My painted knight");
}

// "To Minecraft" in the editor writes the skin being painted, with the export's permission
// handling: asked for on the first four presses without the permission, its own pop-up after,
// whose "Allow…" asks again.
TEST(PaintRoad, TheEditorExportsThePaintedSkin) {
    testsupport::WholeApp world(2, 4);
    testsupport::TempDir storage;
    std::filesystem::create_directories(storage.Path() / "games/com.mojang/minecraftpe");
    services::StorageVolumes volumes;
    volumes.SetRootOverride(storage.Str());
    services::StorageVolumes::SetInstance(&volumes);
    services::DesktopPermissions permissions({"android.permission.WRITE_EXTERNAL_STORAGE"});
    services::Permissions::SetInstance(&permissions);
    struct Restore {
        ~Restore() {
            services::StorageVolumes::SetInstance(nullptr);
            services::Permissions::SetInstance(nullptr);
        }
    } restore;

    ASSERT_TRUE(world.RunUntilScene("Menu"));
    world.Frames(2);
    player::ScriptRunner open(
        "press-first PreviewFromJson 1\nframes 3\npress-action GoToScene.Load\nframes 3\n"
        "expect-scene Paint\n",
        "to-paint.script");
    ASSERT_TRUE(world.player.Run(open, 600)) << open.Error();
    world.Tap(FacePixel(12, 12));
    auto* editor = FindObjectOfType<SkinEditor>();
    ASSERT_TRUE(editor->HasUnsavedChanges());

    // A press of the button, its request answered "no".
    auto pressExport = [&world] {
        player::ScriptRunner press("permission deny\npress PaintCanvas/BottomBar/Export\nframes 3\n",
                                   "export.script");
        return world.player.Run(press, 60) ? std::string() : press.Error() + " ";
    };
    std::filesystem::path file = storage.Path() / "games/com.mojang/minecraftpe/custom.png";
    GameObject* permissionPopUp = FindObjectByPath("PaintOverlay/PermissionPopUp");
    GameObject* failed = FindObjectByPath("PaintOverlay/MinecraftPopUp");
    ASSERT_NE(permissionPopUp, nullptr);
    ASSERT_NE(failed, nullptr);
    // Refused, the write into the game's folder is refused too.
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(pressExport(), "");
        EXPECT_FALSE(permissionPopUp->activeSelf()) << "press " << i;
        EXPECT_TRUE(failed->activeSelf()) << "press " << i;
        EXPECT_FALSE(File::Exists(file.string())) << "press " << i;
        failed->SetActive(false);
    }
    // The fifth asks nothing, so no answer is armed for it.
    player::ScriptRunner fifth("press PaintCanvas/BottomBar/Export\nframes 3\n", "fifth.script");
    ASSERT_TRUE(world.player.Run(fifth, 60)) << fifth.Error();
    EXPECT_EQ(PlayerPrefs::GetInt("GalleryPremissionCount", 0), 5);
    EXPECT_TRUE(permissionPopUp->activeSelf()) << "the fifth press without the permission";

    // Its "Allow…" asks again; allowed, the next press writes the painted skin.
    player::ScriptRunner allow("press PaintOverlay/PermissionPopUp/Card/Buttons/Ask\nframes 2\n"
                               "press PaintOverlay/PermissionDialog/Window/Card/Buttons/Allow\nframes 2\n"
                               "press PaintCanvas/BottomBar/Export\nframes 3\n",
                               "allow.script");
    ASSERT_TRUE(world.player.Run(allow, 60)) << allow.Error();
    EXPECT_FALSE(permissionPopUp->activeSelf());
    ASSERT_TRUE(File::Exists(file.string()));
    Texture2D written(2, 2);
    written.LoadImage(File::ReadAllBytes(file.string()));
    EXPECT_EQ(written.GetPixels32(), editor->document()->ToSkin()->GetPixels32()) << "the painted skin";
    EXPECT_NE(written.GetPixels32(), SkinSelector::_instance->SelectedSkinImage()->GetPixels32());

    // Escape closes the "exported" pop-up first; the editor stays.
    player::ScriptRunner wait("wait 1.5\n", "wait.script");
    ASSERT_TRUE(world.player.Run(wait, 200)) << wait.Error();
    GameObject* done = FindObjectByPath("PaintOverlay/InstallCompleted");
    ASSERT_TRUE(done && done->activeSelf());
    player::ScriptRunner escape("key escape\nframes 2\nexpect-scene Paint\n", "escape.script");
    ASSERT_TRUE(world.player.Run(escape, 60)) << escape.Error();
    EXPECT_FALSE(done->activeSelf());
    EXPECT_FALSE(FindObjectByPath("PaintOverlay/LeaveQuestion")->activeSelf());
}
