// Each save the user asks for, on a disk that takes no more: the failure is told on the pop-up,
// what shows stays what is stored, and Try again saves once there is room.
#include "app/SaveFailurePopUp.h"
#include "collections/FavoritesSystem.h"
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinBatchImport.h"
#include "collections/SkinNaming.h"
#include "collections/SkindAdder.h"
#include "export/SkinSaver.h"
#include "platform/records/JsonUtility.h"
#include "scenes/common/CommonParts.h"
#include "tests/collections/CollectionsWorld.h"
#include "tests/settings/SettingsFile.h"
#include "tests/support/FullDisk.h"

#include <gtest/gtest.h>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

using testsupport::FullDisk;

// The scene's pop-up, as the real scenes build it over everything.
SaveFailurePopUp* AddPopUp() {
    return scenes::BuildSaveFailurePopUp(kit::MakeCanvas("FailureOverlay", 30)->transform())
        ->GetComponent<SaveFailurePopUp>();
}

LocalSkinsBase StoredSkins() {
    engine::PlayerPrefs::Refresh();
    return engine::JsonUtility::FromJson<LocalSkinsBase>(
        engine::PlayerPrefs::GetString("LocalSkinBase", "{}"));
}

// What another copy of the app would read from the file now, as text.
std::string InTheFile(const fs::path& data, const std::string& key) {
    // Reads the file itself and not PlayerPrefs, so a value held only in memory does not count as
    // saved. An absent key gives "<missing>", which cannot be confused with a stored empty text.
    auto rows = settingstest::SettingsFile(data / "settings.sqlite").Rows();
    auto it = rows.find(key);
    return it == rows.end() ? "<missing>" : it->second.value;
}

// Names come in list order; empty slots in the list are skipped.
std::vector<std::string> EntryNames(CollectionsWorld& w) {
    std::vector<std::string> names;
    for (auto& e : w.Find<MySkinsManager>()->_instantiatedSkins)
        if (e) names.push_back(e->GetComponent<LocalSkinPreview>()->_name->text());
    return names;
}

// The picture and the preview use different seeds, id and id + 100, so one can't pass for the
// other. The preview is named after the id in the data folder.
LocalSkinModel OwnSkin(CollectionsWorld& w, int id, const std::string& name) {
    LocalSkinModel m;
    m.ID = id;
    m.name = name;
    m.pathToSkin = w.WritePicture("skin" + std::to_string(id) + ".png", *SkinPicture(id)).string();
    m.pathToPreview = (w.data / (std::to_string(id) + ".png")).string();
    engine::File::WriteAllBytes(m.pathToPreview, SkinPicture(id + 100, 32, 32)->EncodeToPNG());
    return m;
}

} // namespace

TEST(SaveFailureRoads, AStarThatFailedToStoreKeepsItsLookAndTryAgainStoresIt) {
    CollectionsWorld w;
    w.OpenMenu();
    w.OpenSkin(w.SkinById(120), w.Category(0));
    auto* star = w.Find<FavoritesSystem>();
    SaveFailurePopUp* popUp = AddPopUp();
    w.Frame();
    {
        // The disk is full only inside these braces. The object's destruction makes room again,
        // which is why Try again below can succeed.
        FullDisk full;
        star->Add();
        w.Frame();
        EXPECT_FALSE(star->_isInfavorites);
        // Sprite 1 is the look of a skin that is not a favourite and sprite 0 that of a favourite.
        // The button must not change to 0 before the store has succeeded.
        EXPECT_EQ(star->_favoriteButtonImage->sprite(), star->_favoriteButtonsState[1]);
        ASSERT_TRUE(popUp->IsShown());
        EXPECT_EQ(popUp->Shown()->cause, SaveCause::DiskFull) << popUp->Shown()->detail;
        EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedFavourite");
        EXPECT_TRUE(popUp->_tryAgain->gameObject()->activeSelf());
        EXPECT_EQ(w.EventCount("Add to favourites"), 0) << "a change that was not made was reported";
    }
    popUp->TryAgain();
    w.Frame();
    EXPECT_FALSE(popUp->IsShown());
    EXPECT_TRUE(star->_isInfavorites);
    EXPECT_EQ(star->_favoriteButtonImage->sprite(), star->_favoriteButtonsState[0]);
    // Compared as exact text from the file: the failed press and the retry together must leave 120
    // in the list once, not twice.
    EXPECT_EQ(InTheFile(w.data, "FavoritesNew"), R"({"FavoriteSkins":[120]})");
}

TEST(SaveFailureRoads, TheNamingScreenStaysWithItsNameAndTheSkinIsNotListedUntilStored) {
    // Both uses of the naming screen take the same road: the rename starts from the listed entry,
    // the new skin from a record with an empty name. They differ in the message key and in what
    // the list holds after the retry.
    for (bool renaming : {false, true}) {
        SCOPED_TRACE(renaming ? "rename" : "new skin");
        CollectionsWorld w;
        LocalSkinModel first = OwnSkin(w, 7, "First");
        // Stored before the menu opens, so that "First" is already listed and the rename has an
        // entry to start from.
        engine::PlayerPrefs::SetString("LocalSkinBase", engine::JsonUtility::ToJson(LocalSkinsBase{{first}}));
        engine::PlayerPrefs::Save();
        w.OpenMenu();
        ScreenManager::_instnce->OpenMySkins();
        w.Frames(2);
        SaveFailurePopUp* popUp = AddPopUp();
        auto* naming = w.Find<SkinNaming>();
        if (renaming)
            w.Find<MySkinsManager>()->StartRename(
                w.Find<MySkinsManager>()->_instantiatedSkins[0]->GetComponent<LocalSkinPreview>());
        else {
            naming->Set(OwnSkin(w, 42, ""));
            ScreenManager::_instnce->OpenScreen(ScreenType::SkingName);
        }
        w.Frames(2);
        naming->_skinName->SetText("Knight");
        {
            // Only the save meets the full disk; the record, its picture and its preview were
            // written while there was room.
            FullDisk full;
            naming->Save();
            w.Frame();
        }
        ASSERT_TRUE(popUp->IsShown());
        EXPECT_EQ(popUp->Shown()->whatKey, renaming ? "SaveFailedRename" : "SaveFailedOwnSkin");
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
        EXPECT_EQ(naming->_skinName->text(), "Knight");
        // The screen must still know whether it renames or adds, since the retry depends on it: a
        // rename that forgot this would store a second record.
        EXPECT_EQ(naming->IsRenaming(), renaming);
        EXPECT_EQ(EntryNames(w), std::vector<std::string>{"First"});
        // The file must hold exactly the text from before the save, with neither the new name nor
        // a new record in it.
        EXPECT_EQ(InTheFile(w.data, "LocalSkinBase"), engine::JsonUtility::ToJson(LocalSkinsBase{{first}}));

        // Nothing is typed again here, so the name stored by the retry is the one the user entered
        // before the failure.
        popUp->TryAgain();
        w.Frame();
        EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
        auto stored = StoredSkins().LocalSkins;
        // A rename changes the record in place and the count stays 1; a new skin is appended after
        // "First" and makes it 2.
        if (renaming) {
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(stored[0].name, "Knight");
            EXPECT_EQ(EntryNames(w), std::vector<std::string>{"Knight"});
        } else {
            ASSERT_EQ(stored.size(), 2u);
            EXPECT_EQ(stored[1].name, "Knight");
            EXPECT_EQ(EntryNames(w), (std::vector<std::string>{"First", "Knight"}));
        }
    }
}

TEST(SaveFailureRoads, TheExportSaysWhyItWasNotSavedAndTryAgainExports) {
    CollectionsWorld w;
    const fs::path root = w.temp.Path() / "storage";
    // The game's folder exists from the start, so a failed export can't be put down to the game
    // not being installed.
    fs::create_directories(root / "games/com.mojang/minecraftpe");
    w.volumes.SetVolumes({{root.string(), false, true}});
    w.OpenMenu();
    w.OpenSkin(w.SkinById(7), w.Category(0));
    SaveFailurePopUp* popUp = AddPopUp();
    w.Frame();
    auto* saver = w.Find<SkinSaver>();
    {
        FullDisk full;
        saver->SaveSkinToGallery();
        w.Frame();
    }
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedExport");
    EXPECT_EQ(popUp->Shown()->cause, SaveCause::DiskFull);
    EXPECT_FALSE(saver->_minecraftPopUp->activeSelf()) << "a full disk is not a missing game";
    // The failed write must not leave a file under the final name, not even an empty one.
    EXPECT_FALSE(fs::exists(root / "games/com.mojang/minecraftpe/custom.png"));
    popUp->TryAgain();
    w.Wait(1.5);
    EXPECT_FALSE(popUp->IsShown());
    EXPECT_TRUE(saver->_installCompleted->activeSelf());
    EXPECT_TRUE(fs::exists(root / "games/com.mojang/minecraftpe/custom.png"));
}

TEST(SaveFailureRoads, ABatchWhoseStoreFailedCountsNoneOfItAsAddedAndTryAgainAddsIt) {
    CollectionsWorld w;
    w.OpenMenu();
    SaveFailurePopUp* popUp = AddPopUp();
    std::vector<std::string> paths = {w.WritePicture("knight.png", *SkinPicture(1)).string(),
                                      w.WritePicture("ranger.png", *SkinPicture(2)).string()};
    // The batch runs over several frames, so the disk has to stay full until IsRunning() turns
    // false, not just during Import().
    auto* batch = w.Find<SkinBatchImport>();
    {
        // Room for the previews, none for the settings file's log, which only grows meanwhile.
        engine::PlayerPrefs::SetString("Padding", std::string(256 * 1024, 'x'));
        engine::PlayerPrefs::Save();
        // The limit is the present size of the write-ahead log, which the 262144 characters of
        // padding have made large. Small preview files fit under it, but the log can't grow, so
        // the previews succeed and storing the records fails.
        FullDisk full(fs::file_size(w.data / "settings.sqlite-wal"));
        batch->Import(paths);
        while (batch->IsRunning())
            w.Frame();
    }
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedImport");
    EXPECT_TRUE(EntryNames(w).empty());
    // The key was never stored before, so it must still be absent; an empty list in its place
    // would mean that something was written.
    EXPECT_EQ(InTheFile(w.data, "LocalSkinBase"), "<missing>");
    ASSERT_TRUE(batch->_summary->activeSelf());
    // The first 23 characters are the count and the heading; the pictures left out follow them and
    // are not compared here.
    EXPECT_EQ(batch->_summaryText->text().substr(0, 23), "0 of 2 added. Left out:");

    // Try again imports the same pictures anew.
    popUp->TryAgain();
    // The retry is a batch of its own that again takes several frames; the list is complete only
    // when it has ended.
    while (batch->IsRunning())
        w.Frame();
    // The names come from the file names without their extension, in the order the paths were
    // given.
    EXPECT_EQ(EntryNames(w), (std::vector<std::string>{"knight", "ranger"}));
    EXPECT_EQ(StoredSkins().LocalSkins.size(), 2u);
}

TEST(SaveFailureRoads, APickedSkinWhosePreviewCannotBeWrittenIsToldAndTryAgainOpensTheNamingScreen) {
    CollectionsWorld w;
    w.OpenMenu();
    SaveFailurePopUp* popUp = AddPopUp();
    const fs::path picture = w.WritePicture("knight.png", *SkinPicture(3));
    auto* adder = w.Find<SkindAdder>();
    // Remembered before the upload, because the failure must leave the user on whichever screen
    // was open then.
    const ScreenType screen = ScreenManager::_instnce->CurrentScreen();
    {
        FullDisk full;
        adder->UploadSkin();
        // The upload waits for the gallery; this answer hands it the picked path, and the frames
        // after it let the import run into the full disk.
        w.gallery.Answer(picture.string());
        w.Frames(3);
    }
    ASSERT_TRUE(popUp->IsShown());
    EXPECT_EQ(popUp->Shown()->whatKey, "SaveFailedOwnSkin");
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), screen);
    // A preview that could not be written whole must not stay behind as a file without a record.
    // The picked picture lies outside this folder, so no PNG at all is expected.
    for (const auto& entry : fs::directory_iterator(w.data))
        EXPECT_NE(entry.path().extension(), ".png") << entry.path();

    // The gallery is not answered a second time: the retry works from the picture already picked.
    popUp->TryAgain();
    w.Frames(3);
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::SkingName);
}
