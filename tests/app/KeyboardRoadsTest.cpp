// The real program driven from the keyboard, as a desktop user would: the consent, a category's
// grid, the preview and back again, without touching the mouse (the consent's first field takes
// the keyboard when the window shows).
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "tests/app/ScriptedProgram.h"

#include <gtest/gtest.h>
#include <string>

#ifdef SKINSHELF_APP_PROGRAM

using apptest::RunResult;
using apptest::RunScript;

namespace {

// The consent by keyboard: Tab between the date's fields, one Return in the last confirms; then
// Return allows the storage question.
const char* const kConsent = "wait 1.5\n"
                             "expect-scene Menu\n"
                             "type 12\n"
                             "key tab\n"
                             "type 5\n"
                             "key tab\n"
                             "type 2001\n"
                             "key return\n"
                             "expect-event Screen passed: privacy policy\n"
                             "frames 2\n"
                             "key return\n"
                             "frames 2\n";

} // namespace

TEST(KeyboardRoads, ConsentGridPreviewAndBackToTheCarousel) {
    testsupport::TempDir dir;
    RunResult first = RunScript(dir, "road.script",
                                "wait 1.5\n"
                                "expect-scene Menu\n"
                                "type 12\n"
                                "key tab\n"
                                "type 5\n"
                                "key tab\n"
                                "type 2001\n"
                                "key return\n" // ends the edit and presses the dialog's Confirm
                                "expect-event Screen passed: privacy policy\n"
                                // Then the storage question, over the menu: Return allows.
                                "frames 2\n"
                                "key return\n"
                                "press-action CategoryCell.OpenFullCategory\n"
                                "expect-event Open category\n"
                                "press-first PreviewFromJson\n"
                                "frames 2\n"
                                "expect-scene SkinPreview\n"
                                "key right\n"
                                "expect-event Skin change\n"
                                "key escape\n"
                                "wait 2.5\n"
                                "expect-scene Menu\n"
                                "expect-active FullCategory\n"
                                // Back right after the return would reopen the grid itself: it leads to
                                // the carousel instead, so the user is never stuck.
                                "key escape\n"
                                "frames 2\n"
                                "expect-active CategoriesScrollView\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
}

TEST(KeyboardRoads, EveryMenuDialogClosesWithItsKeysAndBackLeadsToTheCarousel) {
    testsupport::TempDir dir;
    engine::Texture2D skin(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            skin.SetPixel(x, y, engine::Color(x / 64.0f, y / 64.0f, 0.5f, 1));
    const std::string picture = (dir.Path() / "skin.png").string();
    engine::File::WriteAllBytes(picture, skin.EncodeToPNG());
    const std::string notes = (dir.Path() / "notes.png").string();
    testsupport::WriteFile(notes, "not a picture");
    const std::string gone = (dir.Path() / "gone.png").string();

    std::string script = kConsent;
    script += "press-action ScreenManager.OpenSideMenu\n"
              "frames 30\n"
              "expect-text Canvas/SideMenu/Header/AppName Skin\n"
              "key escape\n" // the side menu closes
              "frames 30\n"
              "expect-hidden Canvas/SideMenu\n"
              "press-action ScreenManager.OpenSideMenu\n"
              "frames 30\n"
              "press-action ScreenManager.OpenMySkins\n"
              "frames 30\n"
              // The path field: one Return opens the typed file, whose failure then closes
              // with Escape; Escape in the field cancels the pick.
              "press-action SkindAdder.UploadSkin\n"
              "frames 2\n"
              "type /no/such/file.png\n"
              "key return\n"
              "frames 3\n"
              "expect-text OverlayCanvas/BadSkinPopUp/Card/Title Not a skin\n"
              "key escape\n"
              "frames 2\n"
              "expect-hidden OverlayCanvas/BadSkinPopUp\n"
              "press-action SkindAdder.UploadSkin\n"
              "frames 2\n"
              "type abc\n"
              "expect-text OverlayCanvas/GalleryPathField/Window/Card/Path/Text abc\n"
              "key escape\n"
              "frames 2\n"
              "expect-hidden OverlayCanvas/GalleryPathField/Window\n"
              // The naming screen: Backspace edits the name, Escape is the screen's Back.
              "drop " +
              picture +
              "\n"
              "frames 5\n"
              "type Bob\n"
              "key backspace\n"
              "expect-text Canvas/SkinName/Body/SkinName/Text Bo\n"
              "key escape\n"
              "frames 3\n"
              "expect-hidden Canvas/SkinName\n";
    // The summary of pictures left out closes with each of its keys.
    for (const char* key : {"return", "escape", "backspace"})
        script += "drop " + notes +
                  "\n"
                  "drop " +
                  gone +
                  "\n"
                  "frames 10\n"
                  "expect-text OverlayCanvas/ImportSummary/Card/Message notes.png\n"
                  "key " +
                  std::string(key) +
                  "\n"
                  "frames 2\n"
                  "expect-hidden OverlayCanvas/ImportSummary\n";
    script += "key escape\n"
              "frames 30\n"
              "key escape\n"
              "frames 30\n"
              "expect-active CategoriesScrollView\n";
    RunResult run = RunScript(dir, "menu.script", script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(KeyboardRoads, ACardOrPhotoOverAScreenClosesBeforeTheScreenLeaves) {
    testsupport::TempDir dir;
    std::string script = kConsent;
    script += "press-first PreviewFromJson\n"
              "frames 2\n"
              "expect-scene SkinPreview\n"
              "press-action Tutorial.Activate\n"
              "frames 2\n"
              "expect-text PreviewCanvas/Tutorial/TapHint/Close/Label Got it\n"
              "key escape\n" // the help card closes, the preview stays
              "frames 2\n"
              "expect-hidden PreviewCanvas/Tutorial/TapHint\n"
              "expect-scene SkinPreview\n"
              "press-action SkinPreviewSceneManager.GoToAr\n"
              "wait-scene MainScene\n"
              "frames 10\n"
              "press-action PhotoTaker.StartTakePhoto\n"
              "frames 10\n"
              "expect-text Canvas/TakedPhotoUI/Title Your photo\n"
              "key escape\n" // the photo closes, the AR view stays
              "frames 3\n"
              "expect-scene MainScene\n"
              "expect-hidden Canvas/TakedPhotoUI\n"
              "key escape\n" // the AR view's own Escape quits, as the phone's back key
              "frames 3\n"
              // Never reached once the app has quit; it would fail the run if it were.
              "expect-scene NoSuchScene\n";
    RunResult run = RunScript(dir, "cards.script", script);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

#endif
