// The preview's own saves (view settings, an own skin's arm model, a picture of the view) on a
// disk that takes no more: each told on the scene's pop-up, the look kept to what is stored, and
// Try again saving once there is room.
#include "app/SaveFailurePopUp.h"
#include "collections/OwnSkinArms.h"
#include "platform/settings/PlayerPrefs.h"
#include "preview/ArmModelChoice.h"
#include "preview/PictureSaver.h"
#include "preview/ViewControls.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/preview/PreviewSceneSupport.h"
#include "tests/settings/SettingsFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The preview on a settings file of its own.
struct SavingPreview : previewtest::PreviewWorld {
    // Members are destroyed after the destructor's body, so the settings file is closed before its
    // folder goes away.
    testsupport::TempDir data;
    // The base constructor has already run its DeleteAll on whatever store was open before; from
    // here on settings go to this file.
    SavingPreview() { engine::PlayerPrefs::Open(data.Path() / "settings.sqlite"); }
    ~SavingPreview() { engine::PlayerPrefs::Close(); }

    SaveFailurePopUp* PopUp() { return engine::FindObjectOfType<SaveFailurePopUp>(); }
    // Reads the stored rows from the file instead of asking PlayerPrefs, so a value held only in
    // memory does not count as saved. A missing key gives a marker that can't be confused with an
    // empty value.
    std::string InTheFile(const std::string& key) {
        auto rows = settingstest::SettingsFile(data.Path() / "settings.sqlite").Rows();
        auto it = rows.find(key);
        return it == rows.end() ? "<missing>" : it->second.value;
    }
};

} // namespace

TEST(PreviewSaveFailure, ViewSettingsAndAPictureAreToldAndTryAgainSavesThem) {
    SavingPreview p;
    p.OpenSkin(1);
    SaveFailurePopUp* popUp = p.PopUp();
    ASSERT_NE(popUp, nullptr) << "the preview has no pop-up for a failed save";
    const fs::path album = p.testServices.pictures.Path() / PictureSaver::kAlbum;
    {
        // The disk stays full until the end of this block, so both saves fail inside it and both
        // retries below find room.
        testsupport::FullDisk full;
        engine::FindObjectOfType<ViewControls>()->ToggleNameTag();
        p.Frames(1);
        ASSERT_TRUE(popUp->IsShown());
        EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedView");
        EXPECT_EQ(popUp->Shown()->cause, SaveCause::DiskFull);
        EXPECT_EQ(p.InTheFile("ViewNameTag"), "<missing>");

        // An empty path is how SavePicture reports failure. The pop-up is still showing the view
        // settings, so this failure has to queue behind them.
        EXPECT_TRUE(engine::FindObjectOfType<PictureSaver>()->SavePicture().empty());
        p.Frames(1);
    }
    popUp->TryAgain();
    p.Frames(1);
    EXPECT_EQ(p.InTheFile("ViewNameTag"), "1");
    ASSERT_TRUE(popUp->IsShown()) << "the picture's failure waited for the first";
    EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedPicture");
    EXPECT_TRUE(!fs::exists(album) || fs::is_empty(album)) << "half a picture was left";
    popUp->TryAgain();
    p.Frames(1);
    EXPECT_FALSE(popUp->IsShown());
    ASSERT_TRUE(fs::is_directory(album));
    // Exactly one entry: the retry stored the picture once and left no partial file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(album), fs::directory_iterator()), 1);
}

TEST(PreviewSaveFailure, AnArmModelThatFailedToStoreIsNotShown) {
    SavingPreview p;
    // The record must be on disk before the disk fills up. It names no arm model, so the choice
    // starts as Auto.
    engine::PlayerPrefs::SetString(
        "LocalSkinBase", R"({"LocalSkins":[{"ID":7,"pathToSkin":"/a","pathToPreview":"/b","name":"Mine"}]})");
    engine::PlayerPrefs::Save();
    OwnSkinArms::SetOpened(7);
    p.OpenSkin(-1);
    auto* arms = engine::FindObjectOfType<ArmModelChoice>();
    ASSERT_TRUE(arms->ownSkin());
    // Looks the model up again on every call, so no pointer is kept across the switch.
    auto layout = [&] {
        return engine::FindObjectByPath("Player/Model")->GetComponent<scenes::PlayerSkinLayout>()->layout();
    };
    const std::string caption = arms->_caption->text();
    {
        testsupport::FullDisk full;
        arms->Switch();
        p.Frames(1);
    }
    SaveFailurePopUp* popUp = p.PopUp();
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedArms");
    EXPECT_EQ(arms->choice(), OwnSkinArms::Choice::Auto);
    EXPECT_EQ(arms->_caption->text(), caption);
    EXPECT_EQ(layout(), scenes::SkinLayout::Classic) << "auto, as detected";

    popUp->TryAgain();
    p.Frames(1);
    // Auto already resolved to the classic layout, so the layout can't tell the two choices apart;
    // the choice, the caption and the stored record can.
    EXPECT_EQ(arms->choice(), OwnSkinArms::Choice::Classic);
    EXPECT_NE(arms->_caption->text(), caption);
    EXPECT_NE(p.InTheFile("LocalSkinBase").find(R"("armModel":"classic")"), std::string::npos);
}
