// The storage question in the real program: asked over the menu after the first-launch consent;
// refused, an export writes nothing and says so; the side menu's "Storage access" asks again, and
// once allowed the next export writes the skin.
#include "tests/app/ScriptedProgram.h"

#include <filesystem>
#include <gtest/gtest.h>

#ifdef SKINSHELF_APP_PROGRAM

namespace fs = std::filesystem;

// Two runs share one temporary folder, and their order matters: the second script starts straight
// on the menu and answers no consent, so it relies on what the first run stored. The refusal is
// also carried over, and only the side menu's question changes it.
TEST(StorageAccessRoad, DenyThenExportWritesNothingThenAllowFromTheSideMenu) {
    testsupport::TempDir dir;
    // The game's folder exists from the start, so a missing skin after the first run comes from
    // the refusal and not from a missing target.
    fs::path game = dir.Path() / "storage/games/com.mojang/minecraftpe";
    fs::create_directories(game);
    // Given to both runs, so exports land under the test's folder and the second run works on the
    // same storage as the first.
    const std::string storage = "--storage-root '" + (dir.Path() / "storage").string() + "'";

    apptest::RunResult first =
        apptest::RunScript(dir, "deny.script",
                           "wait 1.5\n"
                           "expect-scene Menu\n"
                           "press OverlayCanvas/PrivacyPolicy/Window/Card/Date/Day\n"
                           "type 12\n"
                           "key tab\n"
                           "type 5\n"
                           "key tab\n"
                           "type 2001\n"
                           "key return\n" // confirms at once
                           "expect-event Screen passed: privacy policy\n"
                           // Over the menu, once the consent has gone.
                           "frames 2\n"
                           "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Deny\n"
                           "frames 2\n"
                           "press-first PreviewFromJson\n"
                           "frames 2\n"
                           "expect-scene SkinPreview\n"
                           "press-action SkinSaver.SaveSkinToGallery\n"
                           "frames 2\n"
                           "expect-event Export to mcpe\n"
                           // Asked again, refused again; the failure shows.
                           "press PreviewOverlay/PermissionDialog/Window/Card/Buttons/Deny\n"
                           "frames 2\n"
                           "press PreviewOverlay/MinecraftPopUp/Card/Buttons/Close\n"
                           "wait 2\n",
                           storage);
    // The second run builds on this one, so the test stops here if it failed.
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The script has already seen the "Export to mcpe" event, which comes before the second
    // refusal. The event therefore marks the request; only the file tells whether the skin was
    // written.
    EXPECT_FALSE(fs::exists(game / "custom.png"));

    // After Allow no further question is answered: the export must go through without asking
    // again. The expect-file path is relative to the storage root, so it names the file that was
    // missing above.
    apptest::RunResult second =
        apptest::RunScript(dir, "allow.script",
                           "wait 1.5\n"
                           "expect-scene Menu\n"
                           "press-action ScreenManager.OpenSideMenu\n"
                           "frames 20\n"
                           "press-action StorageAccess.Ask\n"
                           "frames 2\n"
                           "press OverlayCanvas/PermissionDialog/Window/Card/Buttons/Allow\n"
                           "frames 2\n"
                           "press-first PreviewFromJson\n"
                           "frames 2\n"
                           "expect-scene SkinPreview\n"
                           "press-action SkinSaver.SaveSkinToGallery\n"
                           "wait 1.5\n"
                           "expect-file games/com.mojang/minecraftpe/custom.png\n"
                           "press PreviewOverlay/InstallCompleted/Card/Buttons/Close\n",
                           storage);
    // The script itself checks for the exported file, so the exit code covers that too.
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

#endif
