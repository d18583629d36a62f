// The whole app, driven by a script as a user would: open a skin from the menu and export it.
#include "catalogue/SkinSelector.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/StorageVolumes.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(ScriptedRun, AnOpenedSkinIsExportedIntoTheStorageRoot) {
    testsupport::WholeApp world(2, 4);
    testsupport::TempDir storage;
    fs::create_directories(storage.Path() / "games/com.mojang/minecraftpe");
    world.testServices.bundle.Volumes().SetRootOverride(storage.Str());
    world.testServices.Permissions().Deny("android.permission.WRITE_EXTERNAL_STORAGE");
    world.testServices.bundle.Attach(world.engine());

    player::ScriptRunner script("wait 2.5\n"
                                "expect-scene Menu\n"
                                "press-first PreviewFromJson\n"
                                "frames 3\n"
                                "expect-scene SkinPreview\n"
                                // The first export asks; allowed, that export writes the file.
                                "permission allow\n"
                                "press-action SkinSaver.SaveSkinToGallery\n"
                                "frames 3\n"
                                "expect-event Export to mcpe\n"
                                "wait 1.5\n"
                                "expect-file games/com.mojang/minecraftpe/custom.png\n",
                                "export.script");
    bool ran = world.player.Run(script, 60 * 20);

    ASSERT_TRUE(ran) << script.Error();
    fs::path file = storage.Path() / "games/com.mojang/minecraftpe/custom.png";
    ASSERT_TRUE(fs::exists(file));
    engine::Texture2D written(2, 2);
    written.LoadImage(engine::File::ReadAllBytes(file));
    EXPECT_EQ(written.GetPixels32(), SkinSelector::_instance->SelectedSkinImage()->GetPixels32());
    // The request was answered by the scripted dialog answer, and only one pop-up shows: the
    // success, not the failure.
    EXPECT_FALSE(engine::FindObjectByPath("PreviewOverlay/MinecraftPopUp")->activeSelf());
    EXPECT_TRUE(engine::FindObjectByPath("PreviewOverlay/InstallCompleted")->activeSelf());
    EXPECT_TRUE(world.testServices.Permissions().HasUserAuthorizedPermission(
        "android.permission.WRITE_EXTERNAL_STORAGE"));
}
