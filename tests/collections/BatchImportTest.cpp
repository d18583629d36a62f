#include "collections/CollectionStore.h"
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinBatchImport.h"
#include "platform/records/JsonUtility.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

#include <set>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

// Reads the settings directly instead of asking the manager. With nothing stored, "{}" gives an
// empty list.
LocalSkinsBase StoredSkins() {
    return engine::JsonUtility::FromJson<LocalSkinsBase>(
        engine::PlayerPrefs::GetString("LocalSkinBase", "{}"));
}

std::vector<std::string> EntryNames(CollectionsWorld& w) {
    std::vector<std::string> names;
    for (auto& e : w.Find<MySkinsManager>()->_instantiatedSkins)
        if (e) names.push_back(e->GetComponent<LocalSkinPreview>()->_name->text());
    return names;
}

// "<ID>.png" files; the kept pictures are "<ID>.skin.png".
size_t PreviewFiles(const fs::path& folder) {
    size_t n = 0;
    for (auto& entry : fs::directory_iterator(folder))
        n += entry.path().extension() == ".png" && entry.path().stem().extension().empty();
    return n;
}

} // namespace

// Three skins and three files that are none, one picture a frame: the skins join the collection
// under their file names with a preview each, the bar moves, and one pop-up lists the others.
TEST(BatchImport, SkinsAreNamedAfterTheirFilesAndTheRestAreListedWithTheirReasons) {
    CollectionsWorld w;
    w.OpenMenu();
    std::vector<std::string> paths = {
        w.WritePicture("Sea Captain.png", *SkinPicture(1)).string(),
        w.WritePicture("banner.png", *SkinPicture(2, 128, 96)).string(),
        w.WritePicture("hd knight.png", *SkinPicture(3, 128, 128)).string(),
        (w.temp.Path() / "gone.png").string(),
        (w.temp.Path() / "n\xF6tes.png").string(), // not UTF-8: listed with U+FFFD
        w.WritePicture("fox.skin.png", *SkinPicture(4)).string(),
    };
    engine::File::WriteAllBytes(paths[4], std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'});

    auto* batch = w.Find<SkinBatchImport>();
    batch->_frameBudget = 0;
    batch->Import(paths);
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
    ASSERT_TRUE(batch->_progress->activeSelf());
    std::vector<float> filled;
    while (batch->IsRunning()) {
        w.Frame();
        filled.push_back(batch->_progressBar->fillAmount());
    }
    ASSERT_EQ(filled.size(), paths.size());
    EXPECT_FLOAT_EQ(filled[0], 1.0f / 6);
    EXPECT_FLOAT_EQ(filled[4], 5.0f / 6);
    EXPECT_EQ(batch->_progressText->text(), "Adding skins: 5 of 6");
    EXPECT_FALSE(batch->_progress->activeSelf());

    // Never the naming screen: each name comes from its file.
    EXPECT_EQ(ScreenManager::_instnce->CurrentScreen(), ScreenType::MySkins);
    auto stored = StoredSkins().LocalSkins;
    ASSERT_EQ(stored.size(), 3u);
    const std::vector<std::string> names = {"Sea Captain", "hd knight", "fox.skin"};
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].name, names[i]);
        EXPECT_TRUE(fs::exists(stored[i].pathToPreview)) << names[i];
        // A copy of the picture, byte for byte, kept in the data folder.
        EXPECT_EQ(fs::path(stored[i].pathToSkin).parent_path(), w.data) << names[i];
    }
    EXPECT_EQ(engine::File::ReadAllBytes(stored[0].pathToSkin), engine::File::ReadAllBytes(paths[0]));
    EXPECT_EQ(engine::File::ReadAllBytes(stored[2].pathToSkin), engine::File::ReadAllBytes(paths[5]));
    EXPECT_EQ(PreviewFiles(w.data), 3u);
    EXPECT_EQ(EntryNames(w), names);

    ASSERT_TRUE(batch->_summary->activeSelf());
    EXPECT_EQ(batch->_summaryText->text(),
              "3 of 6 added. Left out:\n"
              "\u2022 banner.png \u2014 128 × 96 pixels, not 64 × 64 or 128 × 128\n"
              "\u2022 gone.png \u2014 cannot be read\n"
              "\u2022 n\uFFFDtes.png \u2014 not a PNG or JPEG picture");
    batch->CloseSummary();
    EXPECT_FALSE(batch->_summary->activeSelf());

    // What was stored is there after a restart.
    w.OpenMenu();
    EXPECT_EQ(EntryNames(w), names);
}

// A picture cut off in the middle and one whose header claims a huge size: each named for what
// it is, not as "not a picture".
TEST(BatchImport, CutOffAndHugePicturesAreListedForWhatTheyAre) {
    CollectionsWorld w;
    w.OpenMenu();
    auto png = SkinPicture(5)->EncodeToPNG();
    std::vector<std::string> paths = {
        w.WritePicture("good.png", *SkinPicture(6)).string(), (w.temp.Path() / "half.png").string(),
        (w.temp.Path() / "huge.png").string(), (w.temp.Path() / "photo.png").string()};
    engine::File::WriteAllBytes(paths[1], std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2));
    engine::File::WriteAllBytes(paths[2], fixtures::WithPngSize(png, 100000, 100000));
    // 64 megapixels: refused from its header, not decoded into half a gigabyte and found cut off.
    engine::File::WriteAllBytes(paths[3], fixtures::WithPngSize(png, 8192, 8192));
    auto* batch = w.Find<SkinBatchImport>();
    batch->Import(paths);
    while (batch->IsRunning())
        w.Frame();
    ASSERT_TRUE(batch->_summary->activeSelf());
    EXPECT_EQ(batch->_summaryText->text(), "1 of 4 added. Left out:\n"
                                           "\u2022 half.png \u2014 cut off or damaged\n"
                                           "\u2022 huge.png \u2014 far too large for a skin\n"
                                           "\u2022 photo.png \u2014 far too large for a skin");
}

// A few pictures need no bar; all good, no pop-up; a second batch adds to the first.
TEST(BatchImport, AFewGoodPicturesGoInQuietly) {
    CollectionsWorld w;
    w.OpenMenu();
    auto* batch = w.Find<SkinBatchImport>();
    std::vector<std::string> first, second;
    for (int i = 0; i < 3; ++i)
        first.push_back(w.WritePicture("a" + std::to_string(i) + ".png", *SkinPicture(i)).string());
    for (int i = 0; i < 2; ++i)
        second.push_back(w.WritePicture("b" + std::to_string(i) + ".png", *SkinPicture(10 + i)).string());
    batch->Import(first);
    EXPECT_FALSE(batch->_progress->activeSelf());
    w.Frames(3);
    batch->Import(second);
    w.Frames(3);
    EXPECT_FALSE(batch->IsRunning());
    EXPECT_FALSE(batch->_progress->activeSelf());
    EXPECT_FALSE(batch->_summary->activeSelf());
    EXPECT_EQ(EntryNames(w), (std::vector<std::string>{"a0", "a1", "a2", "b0", "b1"}));
    EXPECT_EQ(PreviewFiles(w.data), 5u);
}

// A large batch: each picture draws a free number from the list in memory rather than parsing the
// stored list again (one read for the frame's store), the numbers are all different and each names
// its preview, and the list reads only the previews of the cells that come into view.
TEST(BatchImport, ALargeBatchReadsTheStoredListOnceAFrameAndOnlyThePreviewsInView) {
    CollectionsWorld w;
    w.OpenMenu();
    constexpr int kPictures = 60;
    std::vector<std::string> paths;
    for (int i = 0; i < kPictures; ++i)
        paths.push_back(w.WritePicture("p" + std::to_string(i) + ".png", *SkinPicture(i)).string());
    auto* batch = w.Find<SkinBatchImport>();
    batch->_frameBudget = 0.05f; // several pictures a frame, as on a fast machine
    const size_t readsBefore = CollectionStore::LocalSkinsReads();
    batch->Import(paths);
    size_t frames = 0;
    while (batch->IsRunning()) {
        w.Frame();
        ++frames;
    }
    const size_t reads = CollectionStore::LocalSkinsReads() - readsBefore;
    EXPECT_LE(reads, frames) << "one read a frame at most, for " << kPictures << " pictures in " << frames
                             << " frames";

    auto stored = StoredSkins().LocalSkins;
    ASSERT_EQ(stored.size(), size_t(kPictures));
    std::set<int> numbers;
    for (const auto& r : stored) {
        numbers.insert(r.ID);
        EXPECT_EQ(fs::path(r.pathToPreview).filename(), std::to_string(r.ID) + ".png");
    }
    EXPECT_EQ(numbers.size(), stored.size());
    EXPECT_EQ(PreviewFiles(w.data), size_t(kPictures));

    auto* manager = w.Find<MySkinsManager>();
    w.Frames(10);
    EXPECT_GT(manager->PreviewsShown(), 0u);
    EXPECT_LT(manager->PreviewsDecoded(), size_t(kPictures)) << "cells far out of view are not read";
}
