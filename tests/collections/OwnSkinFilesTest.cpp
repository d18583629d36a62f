// The copies of own-skin pictures in the data folder: made when the record is stored and only
// then, never over another skin's copy, never left without a record, and the start-up tidying
// that stays away while records may be missing.
#include "collections/OwnSkinFiles.h"
#include "collections/CollectionStore.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinBatchImport.h"
#include "collections/SkinNaming.h"
#include "platform/records/JsonUtility.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

LocalSkinsBase StoredSkins() {
    return engine::JsonUtility::FromJson<LocalSkinsBase>(
        engine::PlayerPrefs::GetString(kLocalSkinsKey, "{}"));
}

// The files in the folder besides the settings.
std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("settings.sqlite", 0) != 0)
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A record as the import hands it to the naming screen: the picked picture and a preview.
LocalSkinModel Picked(CollectionsWorld& w, int id, const std::string& file, int seed) {
    LocalSkinModel m;
    m.ID = id;
    m.pathToSkin = w.WritePicture(file, *SkinPicture(seed)).string();
    m.pathToPreview = (w.data / (std::to_string(id) + ".png")).string();
    engine::File::WriteAllBytes(m.pathToPreview, SkinPicture(seed + 50, 32, 32)->EncodeToPNG());
    return m;
}

void Name(CollectionsWorld& w, const LocalSkinModel& record, const std::string& name) {
    auto* naming = w.Find<SkinNaming>();
    naming->Set(record);
    naming->_skinName->SetText(name);
    naming->Save();
    w.Frame();
}

} // namespace

// The number is drawn at random, so two skins may share it: each keeps its own picture.
TEST(OwnSkinFiles, TwoSkinsWithOneNumberKeepACopyEach) {
    CollectionsWorld w;
    w.OpenMenu();
    LocalSkinModel first = Picked(w, 7, "first.png", 1);
    LocalSkinModel second = Picked(w, 7, "second.png", 2);
    Name(w, first, "First");
    Name(w, second, "Second");
    auto stored = StoredSkins().LocalSkins;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].pathToSkin, (w.data / "7.skin.png").string());
    EXPECT_EQ(stored[1].pathToSkin, (w.data / "7-2.skin.png").string());
    EXPECT_EQ(engine::File::ReadAllBytes(stored[0].pathToSkin), engine::File::ReadAllBytes(first.pathToSkin));
    EXPECT_EQ(engine::File::ReadAllBytes(stored[1].pathToSkin),
              engine::File::ReadAllBytes(second.pathToSkin));
    // A copy already kept is not copied again.
    LocalSkinModel again = stored[0];
    EXPECT_EQ(OwnSkinFiles::KeepPicture(again).path, again.pathToSkin);
    EXPECT_FALSE(OwnSkinFiles::KeepPicture(again).made);
}

// When the record cannot be stored (its picture gone meanwhile, the collection full) the add
// fails with a clear error, nothing is stored and no copy is left; a batch counts only what it
// stored and lists the rest.
TEST(OwnSkinFiles, WhatCannotBeStoredLeavesNoCopyAndIsNotCounted) {
    CollectionsWorld w;
    w.OpenMenu();
    LocalSkinModel gone = Picked(w, 5, "gone.png", 1);
    fs::remove(gone.pathToSkin);
    EXPECT_THROW(w.Find<MySkinsManager>()->Add(gone), OwnSkinNotKept);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(kLocalSkinsKey));
    EXPECT_EQ(FilesIn(w.data), (std::vector<std::string>{"5.png"}));

    // A collection one record short of its limit: the next record does not fit.
    LocalSkinModel big;
    big.ID = 1;
    big.name = std::string(CollectionStore::StoredLimit - 200, 'x');
    CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& s) { s.LocalSkins.push_back(big); });
    w.OpenMenu();
    LocalSkinModel fresh = Picked(w, 6, "fresh.png", 2);
    EXPECT_THROW(w.Find<MySkinsManager>()->Add(fresh), CollectionFull);
    EXPECT_EQ(StoredSkins().LocalSkins.size(), 1u);
    EXPECT_FALSE(fs::exists(w.data / "6.skin.png"));

    auto* batch = w.Find<SkinBatchImport>();
    batch->Import({w.WritePicture("a.png", *SkinPicture(3)).string(),
                   w.WritePicture("b.png", *SkinPicture(4)).string()});
    while (batch->IsRunning())
        w.Frame();
    EXPECT_EQ(batch->Stored(), 0u);
    const auto& lines = engine::Debug::Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Imported 0 of 2 pictures"), lines.end());
    ASSERT_EQ(batch->Problems().size(), 2u);
    EXPECT_EQ(batch->Problems()[0].reason, "could not be saved");
    EXPECT_EQ(StoredSkins().LocalSkins.size(), 1u);
    EXPECT_EQ(FilesIn(w.data), (std::vector<std::string>{"5.png", "6.png"}));
}

// Records that did not read may still name files: while the list is damaged, or right after the
// settings file was rebuilt, the start-up tidying copies nothing and removes nothing.
TEST(OwnSkinFiles, TidyingWaitsWhileRecordsMayBeMissing) {
    struct Case {
        const char* name;
        bool damaged;
        bool rebuilt;
        size_t copied, removed;
    };
    for (Case c : {Case{"sound", false, false, 1, 2}, Case{"damaged list", true, false, 0, 0},
                   Case{"settings rebuilt", false, true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        CollectionsWorld w;
        LocalSkinModel old = Picked(w, 3, "old.png", 1);
        LocalSkinsBase base;
        base.LocalSkins = {old};
        std::string text = engine::JsonUtility::ToJson(base);
        if (c.damaged) text.insert(text.size() - 2, ",{\"ID\":4,\"pathToSkin\":");
        engine::PlayerPrefs::SetString(kLocalSkinsKey, text);
        engine::PlayerPrefs::Save();
        for (const char* orphan : {"4.png", "4.skin.png"}) {
            engine::File::WriteAllBytes(w.data / orphan, SkinPicture(9)->EncodeToPNG());
            fs::last_write_time(w.data / orphan, fs::file_time_type::clock::now() - std::chrono::hours(2));
        }
        OwnSkinFiles::Tidied tidied = OwnSkinFiles::TidyAtStart(c.rebuilt);
        EXPECT_EQ(tidied.copied, c.copied);
        EXPECT_EQ(tidied.removed, c.removed);
        EXPECT_EQ(fs::exists(w.data / "4.skin.png"), c.removed == 0);
        EXPECT_EQ(fs::exists(w.data / "3.skin.png"), c.copied == 1);
        EXPECT_EQ(engine::PlayerPrefs::GetString(kLocalSkinsKey).find("3.skin.png") != std::string::npos,
                  c.copied == 1);
    }
}
