// The whole app, driven by a script as a user would: open a skin from the menu and export it.
#include "catalogue/SkinSelector.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/player/ScriptRunner.h"
#include "platform/services/Gallery.h"
#include "platform/services/Permissions.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StorageVolumes.h"
#include "tests/scenes/AppWorld.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(ScriptedRun, AnOpenedSkinIsExportedIntoTheStorageRoot) {
    scenetest::AppWorld world(2, 4);
    testsupport::TempDir storage;
    fs::create_directories(storage.Path() / "games/com.mojang/minecraftpe");
    services::StorageVolumes volumes;
    volumes.SetRootOverride(storage.Str());
    services::StorageVolumes::SetInstance(&volumes);
    services::DesktopPermissions permissions({"android.permission.WRITE_EXTERNAL_STORAGE"});
    services::Permissions::SetInstance(&permissions);
    services::DesktopGallery gallery(services::DesktopGallery::Picker::InApp);
    services::Gallery::SetInstance(&gallery);
    services::InstallGalleryPump(world.engine());

    player::ScriptRunner script("wait 2.5\n"
                                "expect-scene Menu\n"
                                "press-first PreviewFromJson\n"
                                "frames 3\n"
                                "expect-scene SkinPreview\n"
                                "permission allow\n"
                                "press-action SkinSaver.SaveSkinToGallery\n"
                                "frames 3\n"
                                "expect-event Export to mcpe\n",
                                "export.script");
    bool ran = world.player.Run(script, 60 * 20);

    services::StorageVolumes::SetInstance(nullptr);
    services::Permissions::SetInstance(nullptr);
    services::Gallery::SetInstance(nullptr);
    ASSERT_TRUE(ran) << script.Error();
    fs::path file = storage.Path() / "games/com.mojang/minecraftpe/custom.png";
    ASSERT_TRUE(fs::exists(file));
    engine::Texture2D written(2, 2);
    written.LoadImage(engine::File::ReadAllBytes(file));
    EXPECT_EQ(written.GetPixels32(), SkinSelector::_instance->SelectedSkinImage()->GetPixels32());
    // The request was answered by the scripted dialog answer.
    EXPECT_TRUE(permissions.HasUserAuthorizedPermission("android.permission.WRITE_EXTERNAL_STORAGE"));
}
