// The own capes: which pictures are capes, the copy kept in the data folder and only there, the
// list kept as safely as the own skins, and the cape each skin remembers.
#include "collections/OwnCapes.h"
#include "collections/CollectionStore.h"
#include "collections/SkinBatchImport.h"
#include "platform/assets/Texture2D.h"
#include "tests/assets/ImageFixtures.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

// The names of the copies on disk, read from the folder itself rather than from the list, so a
// copy left behind without a record still counts. Before the first import the folder may not
// exist, and iterating a missing folder would throw, hence the early empty result.
std::vector<std::string> Kept(const CollectionsWorld& w) {
    std::vector<std::string> names;
    fs::path folder = w.data / OwnCapes::kFolder;
    if (!fs::exists(folder)) return names;
    for (auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    return names;
}

// One opaque colour throughout: these tests vary only the size, so the content never decides
// whether a picture is taken.
engine::Texture2D Plain(int width, int height) {
    engine::Texture2D t(width, height);
    t.SetPixels32(std::vector<engine::Color32>(size_t(width) * height, engine::Color32{200, 30, 30, 255}));
    return t;
}

} // namespace

TEST(OwnCapes, OnlyTheCapeLayoutAndItsMultiplesAreTakenAndARefusalLeavesNothing) {
    CollectionsWorld w;
    struct Case {
        int width, height;
        bool cape;
    };
    // Being twice as wide as high is not enough: 96x48 is 1.5 times 64x32 and 32x16 is half of it,
    // so both are refused, while 128x64 (twice) and 256x128 (four times) are taken. 64x33 misses
    // by a single row.
    const Case cases[] = {{64, 32, true},  {128, 64, true}, {256, 128, true}, {64, 64, false},
                          {96, 48, false}, {32, 16, false}, {64, 33, false},  {128, 128, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(OwnCapes::IsCapeSize(c.width, c.height), c.cape) << c.width << "x" << c.height;
        auto file = w.WritePicture("pic.png", Plain(c.width, c.height));
        // Counted before the import, because the list grows as the loop goes on and a refusal has
        // to leave it at exactly this length.
        size_t before = OwnCapes::List().size();
        try {
            OwnCapes::Import(file.string());
            // Reached only when Import did not throw, so a wrong size that gets in fails here, and
            // a right size that is refused fails in the handler.
            EXPECT_TRUE(c.cape) << c.width << "x" << c.height << " was taken";
        } catch (const CapeRefused& e) {
            EXPECT_FALSE(c.cape) << c.width << "x" << c.height << ": " << e.what();
            EXPECT_EQ(e.why, CapeRefused::Why::NotACape);
            EXPECT_EQ(OwnCapes::List().size(), before);
        }
    }
    EXPECT_EQ(OwnCapes::List().size(), 3u);
    EXPECT_EQ(Kept(w).size(), 3u) << "one copy per cape taken, none for the refused";

    // Not a picture at all, or no file: refused, with nothing left behind.
    testsupport::WriteFile(w.temp.Path() / "cape.png", "not a picture");
    // The first file exists but holds text, the second was never written; both must give the same
    // reason, distinct from the one for a wrong size.
    for (const fs::path& bad : {w.temp.Path() / "cape.png", w.temp.Path() / "missing.png"}) {
        try {
            OwnCapes::Import(bad.string());
            ADD_FAILURE() << bad << " was taken";
        } catch (const CapeRefused& e) {
            EXPECT_EQ(e.why, CapeRefused::Why::NotAPicture) << e.what();
        }
    }
    EXPECT_EQ(Kept(w).size(), 3u);
    // Unlike Import, this call reports a refusal in its result instead of throwing, with a message
    // that names the picked file.
    auto said = OwnCapes::ImportForUser(w.WritePicture("square.png", Plain(64, 64)).string());
    EXPECT_FALSE(said.cape);
    EXPECT_NE(said.message.find("square.png is not a cape picture"), std::string::npos) << said.message;
}

TEST(OwnCapes, ACapeKeepsItsOwnCopyOfThePictureBytesAndOutlivesThePickedFile) {
    CollectionsWorld w;
    fixtures::Picture picture{64, 32,
                              std::vector<engine::Color32>(64 * 32, engine::Color32{10, 120, 240, 255})};
    // JPEG loses detail when encoded, so a copy that had been decoded and saved again would not
    // match these bytes.
    fixtures::Bytes jpeg = fixtures::EncodeJpeg(picture);
    fs::path picked = w.temp.Path() / "Blue Cape.jpg";
    engine::File::WriteAllBytes(picked, jpeg);
    fs::path png = w.WritePicture("red.png", Plain(128, 64));

    // With no name passed, the cape is named after the file without its extension.
    LocalCapeModel blue = OwnCapes::Import(picked.string());
    LocalCapeModel red = OwnCapes::Import(png.string(), "Red");
    // Both sources go before the checks, so whatever is read below can only come from the kept
    // copies.
    fs::remove(picked);
    fs::remove(png);

    EXPECT_EQ(blue.name, "Blue Cape");
    EXPECT_EQ(red.name, "Red");
    EXPECT_NE(blue.ID, red.ID);
    EXPECT_NE(blue.pathToCape, red.pathToCape);
    EXPECT_EQ(fs::path(blue.pathToCape).parent_path(), w.data / OwnCapes::kFolder);
    EXPECT_EQ(engine::File::ReadAllBytes(blue.pathToCape), jpeg) << "the picture's own bytes";
    // Index 1 is the second import, red; its width of 128 tells it from blue, which is 64 wide.
    auto shown = OwnCapes::LoadPicture(OwnCapes::List().at(1));
    EXPECT_EQ(shown->width(), 128);
    EXPECT_EQ(shown->filterMode(), engine::FilterMode::Point);
}

TEST(OwnCapes, DeletingRemovesTheRecordTheCopyAndEverySkinsChoiceOfIt) {
    CollectionsWorld w;
    // Both capes have identical pixels, so only the number can tell which record and copy to
    // remove.
    LocalCapeModel a = OwnCapes::Import(w.WritePicture("a.png", Plain(64, 32)).string());
    LocalCapeModel b = OwnCapes::Import(w.WritePicture("b.png", Plain(64, 32)).string());
    // Two skins wear the cape to be deleted and a third wears the other, which shows that only
    // matching choices are cleared.
    OwnCapes::SetCapeOf("skin:7", "own:" + std::to_string(a.ID), false);
    OwnCapes::SetCapeOf("own:3", "own:" + std::to_string(a.ID), true);
    OwnCapes::SetCapeOf("skin:8", "own:" + std::to_string(b.ID), false);

    EXPECT_TRUE(OwnCapes::Delete(a.ID));
    EXPECT_FALSE(OwnCapes::Delete(a.ID)) << "gone already";
    ASSERT_EQ(OwnCapes::List().size(), 1u);
    EXPECT_EQ(OwnCapes::List()[0].ID, b.ID);
    EXPECT_FALSE(fs::exists(a.pathToCape));
    EXPECT_TRUE(fs::exists(b.pathToCape));
    EXPECT_FALSE(OwnCapes::CapeOf("skin:7"));
    EXPECT_FALSE(OwnCapes::CapeOf("own:3"));
    EXPECT_TRUE(OwnCapes::CapeOf("skin:8"));

    // A record naming a file outside the capes folder loses its record only, never that file.
    fs::path outside = w.WritePicture("outside.png", Plain(64, 32));
    // The record is put in directly because Import would have made a copy inside the capes folder.
    CollectionStore::ChangeLocalCapes([&](LocalCapesBase& list) {
        list.LocalCapes.push_back({99, outside.string(), "Outside"});
    });
    EXPECT_TRUE(OwnCapes::Delete(99));
    EXPECT_TRUE(fs::exists(outside));
}

TEST(OwnCapes, ADamagedListKeepsTheCapesThatReadAndEachSkinKeepsOneChoice) {
    CollectionsWorld w;
    // The second entry has text for its number and no path, so it cannot be read; the first must
    // survive it.
    engine::PlayerPrefs::SetString(
        kLocalCapesKey,
        R"({"LocalCapes":[{"ID":1,"pathToCape":"/x/1.cape.png","name":"One"},{"ID":"two"}]})");
    engine::PlayerPrefs::Save();
    auto capes = OwnCapes::List();
    ASSERT_EQ(capes.size(), 1u);
    EXPECT_EQ(capes[0].name, "One");
    // Adding a cape stores the list again, so the entry that was read has to be carried over with
    // it.
    OwnCapes::Import(w.WritePicture("c.png", Plain(64, 32)).string());
    EXPECT_EQ(OwnCapes::List().size(), 2u) << "added next to what was saved";
    // Number 1 is taken by the surviving record, so the new cape gets 2.
    EXPECT_EQ(OwnCapes::List()[1].ID, 2);

    OwnCapes::SetCapeOf("skin:5", "shipped:ocean", false);
    // The second choice replaces the first for the same skin, elytra flag included, which is why
    // one record is counted below.
    OwnCapes::SetCapeOf("skin:5", "shipped:crimson", true);
    auto worn = OwnCapes::CapeOf("skin:5");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->cape, "shipped:crimson");
    EXPECT_TRUE(worn->elytra);
    EXPECT_EQ(CollectionStore::LoadSkinCapes().SkinCapes.size(), 1u);
    OwnCapes::SetCapeOf("skin:5", "", false);
    EXPECT_FALSE(OwnCapes::CapeOf("skin:5"));
}

// Dropped on the window or named on the command line, a picture of the cape layout is a cape.
TEST(OwnCapes, ADroppedCapePictureJoinsTheCapesAndASkinBesideItTheSkins) {
    CollectionsWorld w;
    w.OpenMenu();
    ASSERT_TRUE(w.gallery.Drop(w.WritePicture("hero.png", *SkinPicture(1)).string()));
    ASSERT_TRUE(w.gallery.Drop(w.WritePicture("flag.png", Plain(64, 32)).string()));
    // The drops are worked off over the following frames, so the lists are read only after these
    // have run.
    w.Frames(12);
    EXPECT_EQ(CollectionStore::LoadLocalSkins().LocalSkins.size(), 1u);
    auto capes = OwnCapes::List();
    ASSERT_EQ(capes.size(), 1u);
    EXPECT_EQ(capes[0].name, "flag");
    EXPECT_EQ(Kept(w).size(), 1u);
    EXPECT_TRUE(w.Find<SkinBatchImport>()->Problems().empty());
}
