// Damaged stored lists, hostile paths in records and a second copy of the app: what each keeps.
#include "collections/CollectionStore.h"
#include "collections/FavoriteSystem.h"
#include "collections/FavoritesSystem.h"
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/OwnSkinArms.h"
#include "collections/OwnSkinFiles.h"
#include "platform/records/JsonUtility.h"
#include "platform/services/Toast.h"
#include "tests/collections/CollectionsWorld.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

using namespace testworld;
namespace fs = std::filesystem;

namespace {

std::string Nested(int depth, const std::string& inner) {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Each id has seven digits, so n ids make a text of 8n + 19 bytes: a million ids take 8000019
// bytes. Ids(2) gives 1000000 and 1000001.
std::string Ids(int count) {
    std::string text = R"({"FavoriteSkins":[)";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(1000000 + i);
    return text + "]}";
}

// The key the damage line of the log names, or empty.
std::string AsideKeyInLog() {
    // Takes the first matching line, so a test that builds several worlds in turn relies on each
    // one starting with a log free of older damage lines.
    for (const std::string& line : engine::Debug::Lines()) {
        auto at = line.find("kept under \"");
        if (at == std::string::npos) continue;
        // 12 is the length of the searched text including its opening quote, so the key runs from
        // here to the next quote.
        at += 12;
        return line.substr(at, line.find('"', at) - at);
    }
    return {};
}

// Holds the checks shared by the tests that go through a whole world. It has no state of its own:
// the log and the notices it looks at are shared by the process.
class StoredData : public testing::Test {
protected:
    // The notices shown by the world's services.
    static const std::vector<std::string>& Shown() { return services::Toast::Instance().Shown(); }

    // After the menu has read `stored`: what the list holds now, in the store and on screen.
    void ExpectKept(CollectionsWorld& w, const char* key, const std::string& stored, bool damaged) {
        // A sound list must leave no trace: no damage line and no notice. A damaged one must leave
        // both, with the original text under a key of its own.
        std::string aside = AsideKeyInLog();
        if (!damaged) {
            EXPECT_EQ(aside, "");
            EXPECT_TRUE(Shown().empty());
            return;
        }
        // A fatal check here leaves only this helper; the calling test goes on with its own
        // checks.
        ASSERT_NE(aside, "") << "no damage line in the log";
        EXPECT_TRUE(aside.starts_with(std::string(key) + ".damaged-")) << aside;
        // Compared inside EXPECT_TRUE, so a mismatch prints the short message and not two texts
        // that may be megabytes long.
        EXPECT_TRUE(engine::PlayerPrefs::GetString(aside) == stored) << "the damaged text was not kept whole";
        EXPECT_EQ(Shown().size(), 1u) << "one notice";
        (void)w;
    }
};

TEST_F(StoredData, DamagedFavouritesKeepWhatReadsAndTheirTextIsKeptAside) {
    // `kept` lists the ids that must survive, in stored order, and `damaged` says whether the text
    // must be set aside. The huge list leaves `kept` empty and has its size checked separately in
    // the loop.
    struct Case {
        const char* name;
        std::string stored;
        std::vector<int64_t> kept;
        bool damaged;
    };
    // 60000 brackets on each side, deep enough to exhaust the stack of a reader that calls itself
    // once per level.
    const std::string deep = Nested(60000, "1");
    // A number at the very end of the text may have lost digits, so it counts only when something
    // after it ends it: "[7,120" keeps 7, while "[7,120," keeps both. Items that don't fit are
    // dropped one by one, such as 1.5 or a number beyond 64 bits, and their neighbours stay. An
    // array at the top has no FavoriteSkins member, so none of its numbers count. Past the limit
    // nothing is kept, although the list at the front of that text is whole.
    const Case cases[] = {
        {"sound", R"({"FavoriteSkins":[7,120]})", {7, 120}, false},
        {"not JSON", R"({"FavoriteSkins":[7,120)", {7}, true},
        {"cut short in an item", R"({"FavoriteSkins":[7,120,30)", {7, 120}, true},
        {"cut short after an item", R"({"FavoriteSkins":[7,120,)", {7, 120}, true},
        {"trailing NULs", std::string(R"({"FavoriteSkins":[7,120]})") + std::string(3, '\0'), {7, 120}, true},
        {"trailing garbage", R"({"FavoriteSkins":[7,120]}}garbage{)", {7, 120}, true},
        {"a bad UTF-8 byte before the list", "{\"n\":\"\xff\",\"FavoriteSkins\":[7,120]}", {7, 120}, true},
        {"deep nesting before the list", R"({"x":)" + deep + R"(,"FavoriteSkins":[7,120]})", {7, 120}, true},
        {"the name in a string before the list, cut short",
         R"({"n":"\"FavoriteSkins\":[1]","FavoriteSkins":[7,120,3)",
         {7, 120},
         true},
        {"a wrong type", R"({"FavoriteSkins":"7"})", {}, true},
        {"the top is an array", R"([7,120])", {}, true},
        {"one bad item among good ones", R"({"FavoriteSkins":[7,120,"x"]})", {7, 120}, true},
        {"a fraction and a number out of range",
         R"({"FavoriteSkins":[7,1.5,99999999999999999999,120]})",
         {7, 120},
         true},
        {"deep nesting inside the list", R"({"FavoriteSkins":[7,)" + deep + R"(,120]})", {7, 120}, true},
        {"deep nesting in another member", R"({"FavoriteSkins":[7],"x":)" + deep + "}", {7}, true},
        {"a huge list within the limit", Ids(1000000), {}, false},
        {"a list past the limit", Ids(2000000) + std::string(CollectionStore::StoredLimit, ' '), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CollectionsWorld w;
        // Passed as a std::string, so the NUL bytes of one case are stored too and do not end the
        // text.
        engine::PlayerPrefs::SetString(kFavoritesKey, c.stored);
        engine::PlayerPrefs::Save();
        // The damage is found while the menu reads the list, so the text must be stored before
        // this call and the log is checked after it.
        w.OpenMenu();
        ExpectKept(w, kFavoritesKey, c.stored, c.damaged);

        // What the store holds now reads whole, and the screen shows it.
        auto now =
            engine::JsonUtility::FromJson<FavoriteBase>(engine::PlayerPrefs::GetString(kFavoritesKey, "{}"));
        // Only the count is checked for a million ids; the checks of the screen and of the next
        // star are skipped for this case.
        if (std::string(c.name) == "a huge list within the limit") {
            EXPECT_EQ(now.FavoriteSkins.size(), 1000000u);
            continue;
        }
        EXPECT_EQ(now.FavoriteSkins, c.kept);
        EXPECT_EQ(w.Find<FavoriteSystem>()->_instantiatedSkins.size(), c.kept.size());

        // The next star adds to what was kept; the notice is not shown again.
        w.OpenSkin(w.SkinById(5), w.Category(1));
        w.Find<FavoritesSystem>()->Add();
        auto after =
            engine::JsonUtility::FromJson<FavoriteBase>(engine::PlayerPrefs::GetString(kFavoritesKey));
        std::vector<int64_t> expected = c.kept;
        expected.push_back(5);
        EXPECT_EQ(after.FavoriteSkins, expected);
        // At most one and not exactly one, because the sound case shows no notice at all.
        EXPECT_LE(Shown().size(), 1u);
    }
}

TEST_F(StoredData, AStarPressedBeforeTheSkinIsKnownStoresNothing) {
    CollectionsWorld w;
    engine::PlayerPrefs::SetString(kFavoritesKey, R"({"FavoriteSkins":[7]})");
    w.OpenMenu();
    w.OpenSkin(w.SkinById(120), w.Category(0));
    // A star made now has not started: it does not know its skin yet.
    auto* early = engine::GameObject::Create("EarlyStar")->AddComponent<FavoritesSystem>();
    // Called before any frame has run for the new component. It must leave the list as it is and
    // not add an id for a skin it doesn't know.
    early->Add();
    EXPECT_EQ(engine::PlayerPrefs::GetString(kFavoritesKey), R"({"FavoriteSkins":[7]})");
    auto* star = w.Find<FavoritesSystem>();
    // This frame lets the star start and learn the opened skin; only after it can Add() store 120.
    w.Frame();
    star->Add();
    EXPECT_EQ(engine::PlayerPrefs::GetString(kFavoritesKey), R"({"FavoriteSkins":[7,120]})");
}

TEST_F(StoredData, DamagedOwnSkinsAndHostilePathsKeepTheRecordsThatRead) {
    CollectionsWorld w;
    const fs::path fifo = w.temp.Path() / "picked.png";
    // Opening a FIFO for reading blocks until someone writes to it, and nobody does here. A
    // preview reader that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The paths go into the JSON text without escaping, so they must contain no quotes or
    // backslashes.
    auto record = [&](int id, const std::string& skin, const std::string& preview) {
        return R"({"ID":)" + std::to_string(id) + R"(,"pathToSkin":")" + skin + R"(","pathToPreview":")" +
               preview + R"(","name":"n)" + std::to_string(id) + R"("})";
    };
    const std::string good = w.WritePicture("good.png", *SkinPicture(1)).string();
    const std::string data = w.data.string();
    // Named after record 2 but used as the preview path of record 1 as well, which matters for
    // both the placeholder and the deletion checks below.
    engine::File::WriteAllBytes(w.data / "2.png", SkinPicture(2, 32, 32)->EncodeToPNG());
    testsupport::WriteFile(w.data / "events.log", "events\n");
    // A bad number among good records; a device, a FIFO and the app's own files as paths.
    const std::string stored =
        R"({"LocalSkins":[)" + record(1, good, data + "/2.png") + "," +
        R"({"ID":3.5,"pathToSkin":"x","pathToPreview":"y","name":"bad"})" + "," +
        record(2, "/dev/zero", data + "/2.png") + "," + record(3, fifo.string(), fifo.string()) + "," +
        record(4, good, data + "/settings.sqlite") + "," + record(5, good, data + "/events.log") + "]}";
    engine::PlayerPrefs::SetString(kLocalSkinsKey, stored);
    engine::PlayerPrefs::Save();

    w.OpenMenu();
    // The previews are read once the list shows and its cells are placed: neither the device nor
    // the FIFO may hang this.
    ScreenManager::_instnce->OpenMySkins();
    w.Frames(2);
    // The fractional ID is enough to mark the whole list as damaged; the odd paths alone are valid
    // text.
    ExpectKept(w, kLocalSkinsKey, stored, true);
    auto* manager = w.Find<MySkinsManager>();
    auto kept = engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey));
    std::vector<int> ids;
    for (auto& r : kept.LocalSkins)
        ids.push_back(r.ID);
    // The record with ID 3.5 is dropped and the five others stay in order. Unusable paths are no
    // reason to drop a record.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(manager->_instantiatedSkins.size(), 5u);
    std::vector<bool> placeholder;
    for (auto& e : manager->_instantiatedSkins)
        placeholder.push_back(e->GetComponent<LocalSkinPreview>()->_image->sprite() ==
                              manager->_missingPreview);
    // Only record 1 shows its preview. Record 2 names the same 2.png, but its picture is /dev/zero
    // and it gets the placeholder; records 3 to 5 name a FIFO, the settings and the log as
    // previews.
    EXPECT_EQ(placeholder, (std::vector<bool>{false, true, true, true, true}));

    // Deleting the records that point at the settings and the events file removes neither.
    manager->StartDeleteMode();
    for (auto& e : manager->_instantiatedSkins)
        e->GetComponent<LocalSkinPreview>()->SelectToDeleteToogleClick();
    manager->AskDelete();
    manager->ConfirmDelete();
    EXPECT_TRUE(fs::exists(w.data / "settings.sqlite"));
    EXPECT_TRUE(fs::exists(w.data / "events.log"));
    EXPECT_TRUE(fs::exists(good)); // a picked picture is never removed
    EXPECT_FALSE(fs::exists(w.data / "2.png")) << "the app's own preview of record 2 goes";
    EXPECT_TRUE(CollectionStore::LoadLocalSkins().LocalSkins.empty());
}

TEST_F(StoredData, RelativePathsOfOlderRecordsAreFoundInTheDataFolder) {
    CollectionsWorld w;
    engine::File::WriteAllBytes(w.data / "8.png", SkinPicture(8, 32, 32)->EncodeToPNG());
    const std::string good = w.WritePicture("good.png", *SkinPicture(1)).string();
    LocalSkinsBase base;
    // As a run with "--data d0/data" wrote it, from another working folder.
    base.LocalSkins.push_back({8, good, "d0/data/8.png", "old", std::nullopt});
    engine::PlayerPrefs::SetString(kLocalSkinsKey, engine::JsonUtility::ToJson(base));
    w.OpenMenu();
    ScreenManager::_instnce->OpenMySkins();
    w.Frame();
    auto* manager = w.Find<MySkinsManager>();
    ASSERT_EQ(manager->_instantiatedSkins.size(), 1u);
    // Any sprite other than the placeholder means that the preview was found and read.
    EXPECT_NE(manager->_instantiatedSkins[0]->GetComponent<LocalSkinPreview>()->_image->sprite(),
              manager->_missingPreview);
    EXPECT_TRUE(OwnSkinFiles::IsOwnPreviewFile(base.LocalSkins[0]));
}

// Writes a string key straight into the file, as another running copy would.
void WriteAsAnotherCopy(const fs::path& file, const char* key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The app has the same file open; if it holds the lock, the write waits up to 5000 ms and does
    // not fail at once.
    sqlite3_busy_timeout(db, 5000);
    sqlite3_stmt* stmt = nullptr;
    // REPLACE overwrites the row of an existing key, so each call puts a whole new value in place
    // of the old one. Type 2 marks the value as a string.
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, 2, ?2)", -1,
                                 &stmt, nullptr),
              SQLITE_OK);
    sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
    // With a length of -1 the text is read up to its first NUL. SQLITE_TRANSIENT makes SQLite take
    // its own copy.
    sqlite3_bind_text(stmt, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE);
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
}

TEST_F(StoredData, AnotherCopysChangesAreKeptByChangesHereAndShownWithinASecond) {
    CollectionsWorld w;
    w.OpenMenu();
    const fs::path file = w.data / "settings.sqlite";
    WriteAsAnotherCopy(file, kFavoritesKey, R"({"FavoriteSkins":[7]})");
    // This copy has not looked yet; its change is made to what is stored now all the same.
    auto both = CollectionStore::ChangeFavorites([](FavoriteBase& f) { f.FavoriteSkins.push_back(120); });
    EXPECT_EQ(both.FavoriteSkins, (std::vector<int64_t>{7, 120}));

    const std::string good = w.WritePicture("good.png", *SkinPicture(1)).string();
    engine::File::WriteAllBytes(w.data / "9.png", SkinPicture(9, 32, 32)->EncodeToPNG());
    LocalSkinsBase base;
    base.LocalSkins.push_back({9, good, (w.data / "9.png").string(), "theirs", std::nullopt});
    WriteAsAnotherCopy(file, kLocalSkinsKey, engine::JsonUtility::ToJson(base));
    WriteAsAnotherCopy(file, kFavoritesKey, R"({"FavoriteSkins":[7,120,3051]})");
    // A little more than the second within which changes must show. The menu is not opened again,
    // so the lists have to refresh by themselves.
    w.Wait(1.1);
    EXPECT_EQ(w.Find<FavoriteSystem>()->_instantiatedSkins.size(), 3u);
    EXPECT_EQ(w.Find<MySkinsManager>()->_instantiatedSkins.size(), 1u);

    // The arms chosen for one own skin go into the collection stored now, beside another copy's record.
    base.LocalSkins.push_back({10, good, (w.data / "10.png").string(), "theirs too", std::nullopt});
    WriteAsAnotherCopy(file, kLocalSkinsKey, engine::JsonUtility::ToJson(base));
    // Record 9 is picked by its ID. Storing its arms must change that record alone and keep record
    // 10, which was added to the file after the lists were last checked.
    OwnSkinArms::SetOpened(9);
    ASSERT_TRUE(OwnSkinArms::Store(OwnSkinArms::Choice::Slim));
    auto stored =
        engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey))
            .LocalSkins;
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].armModel, std::optional<std::string>("slim"));
    EXPECT_EQ(stored[1].name, "theirs too");

    // A rename too, after yet another record of the other copy.
    base.LocalSkins.push_back({11, good, (w.data / "11.png").string(), "third", std::nullopt});
    // `base` never received the arms, so this write also takes "slim" out of record 9 again; from
    // here on only the count and the names are checked.
    WriteAsAnotherCopy(file, kLocalSkinsKey, engine::JsonUtility::ToJson(base));
    // The record passed in is number 10, so the new name must land at index 1, with record 11
    // still behind it.
    ASSERT_TRUE(w.Find<MySkinsManager>()->Rename(base.LocalSkins[1], "renamed"));
    stored = engine::JsonUtility::FromJson<LocalSkinsBase>(engine::PlayerPrefs::GetString(kLocalSkinsKey))
                 .LocalSkins;
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].name, "renamed");
    EXPECT_EQ(stored[2].name, "third");
}

} // namespace

namespace {

// Own-skin records in text that is not JSON: each whole record reads, a name's bad byte becomes U+FFFD.
TEST(StoredDataScan, OwnSkinRecordsInBrokenTextKeepEveryWholeRecord) {
    // Each record's paths are built from its id, so two records never share a file name.
    auto record = [](int id, const std::string& name) {
        return R"({"ID":)" + std::to_string(id) + R"(,"pathToSkin":"/p/)" + std::to_string(id) +
               R"(.png","pathToPreview":"/d/)" + std::to_string(id) + R"(.png","name":")" + name + R"("})";
    };
    // Left without the closing "]}", so that a case can cut it, close it or add garbage after it.
    const std::string two = R"({"LocalSkins":[)" + record(1, "a") + "," + record(2, "b");
    struct Case {
        const char* name;
        std::string stored;
        std::vector<std::string> names;
        std::size_t lost;
    };
    // The last 10 characters of `two` are name":"b"}, so the cut removes the end of record 2; it
    // counts as one lost and no half-filled record is returned. In the bad name, 0xC3 starts a
    // two-byte character but "(" can't continue it, so only that byte becomes U+FFFD and "("
    // stays. Damage outside the list costs no record, so `lost` is 0 there, as it is when there is
    // no list.
    const Case cases[] = {
        {"cut in the second record", two.substr(0, two.size() - 10), {"a"}, 1},
        {"a bad byte in a name",
         R"({"LocalSkins":[)" + record(1, "a") + "," + record(2, "b\xc3(") + "]}",
         {"a", "b\xEF\xBF\xBD("},
         0},
        {"garbage after the list", two + "]}\x01\x02 tail", {"a", "b"}, 0},
        {"nesting too deep before the list",
         R"({"x":)" + Nested(5000, "1") + R"(,"LocalSkins":[)" + record(1, "a") + "]}",
         {"a"},
         0},
        {"no list at all", "\x7f\x45garbage", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the text directly, without a world or a store, so only the reading itself is
        // tested here.
        auto reading = CollectionStore::ReadLocalSkins(c.stored);
        // Each of these texts counts as damaged, even where no record was lost; a loss count of 0
        // does not mean the text was sound.
        EXPECT_TRUE(reading.damaged);
        std::vector<std::string> names;
        for (const auto& r : reading.value.LocalSkins)
            names.push_back(r.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(reading.lost, c.lost);
    }
}

} // namespace
