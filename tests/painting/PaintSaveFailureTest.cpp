// The editor's "Save as my skin" on a disk that takes no more: told, the painting stays in the
// editor, and Try again saves it once there is room.
#include "app/SaveFailurePopUp.h"
#include "painting/PaintedSkinSaver.h"
#include "tests/preview/PreviewSceneSupport.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Looks only at the folder itself, since directory_iterator does not descend, and throws if the
// folder is missing.
std::vector<fs::path> Pngs(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".png") found.push_back(entry.path());
    return found;
}

} // namespace

TEST(PaintSaveFailure, APaintedSkinThatCannotBeWrittenStaysInTheEditorAndTryAgainSavesIt) {
    testsupport::TempDir data;
    previewtest::PreviewWorld w;
    // Set before the skin is opened, so that what the scenes save lands in the temporary folder
    // Pngs counts in.
    w.engine().app().persistentDataPath = data.Path().string();
    w.OpenSkin(2);
    w.Tap("PreviewCanvas/ToolRow/Paint");
    w.Frames(1);
    ASSERT_EQ(w.Scene(), "Paint");
    auto* saver = engine::FindObjectOfType<PaintedSkinSaver>();
    auto* popUp = engine::FindObjectOfType<SaveFailurePopUp>();
    ASSERT_NE(popUp, nullptr) << "the editor has no pop-up for a failed save";
    {
        // The disk is full only while this object lives: the save and the frame after it run
        // inside the block, Try again outside it.
        testsupport::FullDisk full;
        saver->SaveAsMySkin();
        w.Frames(1);
    }
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedEditor");
    EXPECT_EQ(popUp->Shown()->cause, SaveCause::DiskFull);
    EXPECT_TRUE(Pngs(data.Path()).empty()) << "half a save was left";
    // More frames pass, so that a scene change set off by the failed save would show here.
    w.Frames(3);
    EXPECT_EQ(w.Scene(), "Paint");

    popUp->TryAgain();
    w.Frames(1);
    EXPECT_EQ(Pngs(data.Path()).size(), 2u) << "the skin and its preview";
}
