/*
 * Checks a settings store that keeps typed values in memory and puts them into an SQLite file on
 * Save, Close or Update. The tests drive it through static PlayerPrefs calls and use SettingsFile
 * to read or alter the same file directly, in the role of another copy of the app or another tool.
 * The store is shared by the whole process, so a test has to leave it closed, through the fixture
 * or by itself. The tests of Open also hand it unusable files and follow the outcome through
 * LastRecovery: the old file set aside, the readable keys carried into a new one.
 */
#include "platform/settings/PlayerPrefs.h"
#include "tests/settings/SettingsFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <utility>

using engine::PlayerPrefs;
using engine::SettingsError;
using settingstest::Row;
using settingstest::SettingsFile;

namespace {

// Gives each test an open store on a settings file in a temporary folder of its own. TearDown
// closes the store before _dir is destroyed, so the file is no longer in use when the folder's
// owner goes away.
class PlayerPrefsTest : public testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Open(File()); }
    void TearDown() override { PlayerPrefs::Close(); }

    std::filesystem::path File() const { return _dir.Path() / "settings.sqlite"; }
    // Close saves pending changes and Open reads every row again, so whatever a test reads after
    // this call has been through the file and not just through memory.
    void Reopen() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(File());
    }

    testsupport::TempDir _dir;
};

TEST_F(PlayerPrefsTest, ValuesPersistAcrossReopening) {
    // The limits of int show that nothing is narrowed or loses its sign on the way through the
    // file.
    const int ints[] = {0, 1, -1, INT_MIN, INT_MAX};
    // The floats are compared exactly later on, so 0.1f, which has no exact binary form, and the
    // smallest denormal must come back bit for bit and not rounded by a short decimal text.
    const float floats[] = {0.1f, -2.5f, FLT_MAX, std::numeric_limits<float>::denorm_min()};
    // The empty string must be kept as a value. The one with a zero byte needs its explicit length
    // of 3, as a plain literal would end after "a"; it shows that the store goes by length and not
    // by a terminator.
    const std::string strings[] = {"", R"({"FavoriteSkins":[120,7,3051]})", "Привет 🧱",
                                   std::string("a\0b", 3), std::string(200000, 'x')};
    for (std::size_t i = 0; i < std::size(ints); ++i)
        PlayerPrefs::SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        PlayerPrefs::SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        PlayerPrefs::SetString("string" + std::to_string(i), strings[i]);
    PlayerPrefs::SetString("ключ 🔑", "value under a Unicode key");
    PlayerPrefs::SetInt("FirstLounch", 0);
    PlayerPrefs::SetInt("FirstLounch", 1); // the later value is the one kept
    PlayerPrefs::Save();
    Reopen();

    for (std::size_t i = 0; i < std::size(ints); ++i)
        EXPECT_EQ(PlayerPrefs::GetInt("int" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(PlayerPrefs::GetFloat("float" + std::to_string(i)), floats[i]);
    for (std::size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(PlayerPrefs::GetString("string" + std::to_string(i)), strings[i]);
    EXPECT_EQ(PlayerPrefs::GetString("ключ 🔑"), "value under a Unicode key");
    EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch"), 1);
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefault) {
    // Nothing has set these keys in the new file, so the answers are the fallback: the caller's
    // default, or zero and the empty string when none is given.
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstAnim"));
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("FirstAnim", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew"), "");
    EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew", "none"), "none");
}

// A string's fingerprint is that of the text GetString would give, read in place: a missing key
// or one of another type counts as empty, and a change of one character moves it.
TEST_F(PlayerPrefsTest, AStringsFingerprintIsThatOfItsText) {
    // The expected fingerprint is the length paired with the standard hash. std::hash need only be
    // stable within one run of a program, so such fingerprints may be compared inside a process
    // but not stored.
    auto of = [](const std::string& text) { return std::pair{text.size(), std::hash<std::string>{}(text)}; };
    const std::string records = R"({"LocalSkins":[{"ID":1,"name":"a"}]})";
    PlayerPrefs::SetString("records", records);
    PlayerPrefs::SetInt("number", 7);
    EXPECT_EQ(PlayerPrefs::StringFingerprint("records"), of(records));
    EXPECT_EQ(PlayerPrefs::StringFingerprint("missing"), of(""));
    EXPECT_EQ(PlayerPrefs::StringFingerprint("number"), of(""));
    // The new text differs in one letter and has the same length, so only the hash half of the
    // fingerprint can tell the two apart.
    PlayerPrefs::SetString("records", R"({"LocalSkins":[{"ID":1,"name":"b"}]})");
    EXPECT_NE(PlayerPrefs::StringFingerprint("records"), of(records));
    Reopen();
    EXPECT_EQ(PlayerPrefs::StringFingerprint("records"), of(PlayerPrefs::GetString("records")));
}

TEST_F(PlayerPrefsTest, AKeyKeepsItsTypeInMemoryAndInTheFile) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    // The text would parse as a number, yet GetInt and GetFloat must still give their defaults:
    // the getters go by the stored type and do not convert.
    PlayerPrefs::SetString("s", "12");
    // The first pass reads what the setters left in memory. Its last two steps save and reopen, so
    // the second pass makes the same checks on types read back from the file.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
        EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
        EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("i"), 5);
        EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
        EXPECT_EQ(PlayerPrefs::GetString("s"), "12");
        EXPECT_TRUE(PlayerPrefs::HasKey("i") && PlayerPrefs::HasKey("f") && PlayerPrefs::HasKey("s"));
        PlayerPrefs::Save();
        Reopen();
    }
    // Setting a key with another type makes that its type.
    PlayerPrefs::SetString("i", "now text");
    // The integer 5 must be gone at once, not merely hidden until the save, and it must not come
    // back from the file after reopening.
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
}

TEST_F(PlayerPrefsTest, SaveWritesTheFileAndCloseSavesWhatIsLeft) {
    // Reads the table itself, so a row shows what has reached the file and not what the store
    // holds in memory.
    SettingsFile file(File());
    PlayerPrefs::SetInt("GalleryPremissionCount", 3);
    EXPECT_EQ(file.Rows().count("GalleryPremissionCount"), 0u) << "written before Save";
    PlayerPrefs::Save();
    // In a Row the first number is the type as stored, 0 for a value from SetInt and 2 for one
    // from SetString; the value is compared as text.
    EXPECT_EQ(file.Rows().at("GalleryPremissionCount"), (Row{0, "3"}));

    PlayerPrefs::SetString("LocalSkinBase", R"({"LocalSkins":[]})");
    // No Save comes before this, so the row checked next can only have been written by Close.
    PlayerPrefs::Close();
    EXPECT_EQ(file.Rows().at("LocalSkinBase"), (Row{2, R"({"LocalSkins":[]})"}));
    PlayerPrefs::Open(File());
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyTheChangedKeys) {
    PlayerPrefs::SetString("FavoritesNew", "mine");
    // This copy goes on holding 0 for the key after the other copy has stored 1. A save that wrote
    // out all of memory would put the 0 back.
    PlayerPrefs::SetInt("FirstAnim", 0);
    PlayerPrefs::Save();

    // Another copy of the app changes one key and adds one.
    SettingsFile other(File());
    other.Exec("UPDATE prefs SET value = 1 WHERE key = 'FirstAnim'");
    other.Exec("INSERT INTO prefs (key, type, value) VALUES ('AllowFiles', 0, 1)");

    // Only this key is marked as changed, so the save leaves the other copy's FirstAnim at 1 and
    // its new AllowFiles row in place.
    PlayerPrefs::SetString("FavoritesNew", "changed here");
    PlayerPrefs::Save();
    PlayerPrefs::Save(); // nothing changed since: writes nothing

    auto rows = other.Rows();
    EXPECT_EQ(rows.at("FavoritesNew"), (Row{2, "changed here"}));
    EXPECT_EQ(rows.at("FirstAnim"), (Row{0, "1"}));
    EXPECT_EQ(rows.at("AllowFiles"), (Row{0, "1"}));

    // Opening reads every row, including those written by others.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AllowFiles"), 1);
}

TEST_F(PlayerPrefsTest, DeletedKeysAreRemovedFromTheFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "3");
    PlayerPrefs::Save();

    PlayerPrefs::DeleteKey("b");
    // Deleting a key that does not exist must be harmless, both here and when the deletions are
    // saved.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetInt("b", -1), -1);
    // Until this save the deletion is known only in memory; reopening then proves that the row has
    // left the file as well.
    PlayerPrefs::Save();
    Reopen();
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_EQ(PlayerPrefs::GetString("c"), "3");

    // A deleted key set again before the save is kept.
    PlayerPrefs::DeleteKey("a");
    // The last call on a key decides. If the save carried out the pending deletion after the
    // write, the 10 would be lost.
    PlayerPrefs::SetInt("a", 10);
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 10);

    // DeleteAll also removes rows this copy never loaded.
    SettingsFile(File()).Exec("INSERT INTO prefs (key, type, value) VALUES ('other', 0, 1)");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // Set after DeleteAll and before the save, so the clearing has to reach the file first and
    // this row second; it is the only one expected to remain.
    PlayerPrefs::SetInt("after", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(SettingsFile(File()).Rows(), (std::map<std::string, Row>{{"after", Row{0, "1"}}}));
}

TEST(PlayerPrefsInMemory, WithoutAFileValuesLiveInMemoryOnly) {
    // An earlier test in the same process may have used the store, so the test makes sure that no
    // file is attached. It does without the fixture, which would open one.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    PlayerPrefs::SetInt("FirstAppLaunch", 1);
    // Without a file this must neither fail nor drop the value.
    PlayerPrefs::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAppLaunch"), 1);

    testsupport::TempDir dir;
    // Opening starts from the rows of the file: values set while no file was attached are neither
    // kept in memory nor written into it.
    PlayerPrefs::Open(dir.Path() / "settings.sqlite");
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstAppLaunch"));
    PlayerPrefs::Close();
    // Closing empties memory too, so the value set before the file was opened does not reappear.
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstAppLaunch"));
}

// Expects Open to throw a SettingsError whose message names the file and contains the given part,
// and to leave the store closed. FAIL returns from the function, which is why it must return void.
void ExpectOpenFails(const std::filesystem::path& file, const std::string& part) {
    try {
        PlayerPrefs::Open(file);
        FAIL() << "opened " << file;
    } catch (const SettingsError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    EXPECT_FALSE(PlayerPrefs::IsOpen());
}

TEST(PlayerPrefsOpen, AMissingFolderIsAClearError) {
    testsupport::TempDir dir;
    ExpectOpenFails(dir.Path() / "no-such-folder" / "settings.sqlite", "cannot open");
    ExpectOpenFails(dir.Path(), "settings file"); // a folder, not a file
}

// The one file in `folder` whose name starts with `prefix`, or empty.
std::filesystem::path OneFileStartingWith(const std::filesystem::path& folder, const std::string& prefix) {
    // Stays empty when nothing matches. A second match is reported as a failure, because a single
    // recovery should leave just one file behind.
    std::filesystem::path found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(prefix)) {
            EXPECT_TRUE(found.empty()) << "two files start with " << prefix;
            found = entry.path();
        }
    return found;
}

TEST(PlayerPrefsOpen, AFileThatIsNotADatabaseIsKeptAsideAndANewOneStarts) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "settings.sqlite";
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + " of the user's notes\n";
    testsupport::WriteFile(file, text);

    PlayerPrefs::Open(file);
    // Open does not throw for such a file. It reports through this value what was wrong, where the
    // old file went and how many keys were saved from it.
    auto recovery = PlayerPrefs::LastRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_NE(recovery->cause.find("not a database"), std::string::npos) << recovery->cause;
    EXPECT_EQ(recovery->keysCarried, 0u);
    EXPECT_EQ(recovery->keptAside, OneFileStartingWith(dir.Path(), "settings.sqlite.damaged-"));
    // The content is compared byte for byte, as the user's own text must survive being mistaken
    // for settings.
    EXPECT_TRUE(testsupport::ReadFile(recovery->keptAside) == text) << "the kept file was changed";

    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Close();
    PlayerPrefs::Open(file);
    // The result describes the latest Open only, so the earlier recovery must not show up again
    // once the new file opens normally.
    EXPECT_FALSE(PlayerPrefs::LastRecovery()) << "the new file is sound";
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 1);
    PlayerPrefs::Close();
}

TEST(PlayerPrefsOpen, ADamagedDatabaseIsKeptAsideAndTheKeysThatReadSurvive) {
    // One written by the store (write-ahead log), one left by another tool in rollback-journal mode.
    for (bool writtenByStore : {true, false}) {
        SCOPED_TRACE(writtenByStore ? "written by the store" : "rollback journal");
        testsupport::TempDir dir;
        auto file = dir.Path() / "settings.sqlite";
        // The store's file gets 301 keys, FavoritesNew and key0 to key299, enough to spread the
        // table over several pages.
        if (writtenByStore) {
            PlayerPrefs::Open(file);
            PlayerPrefs::SetString("FavoritesNew", R"({"FavoriteSkins":[7]})");
            for (int i = 0; i < 300; ++i)
                PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
            PlayerPrefs::Close();
        } else {
            // The second argument is given where the file does not exist yet. The object goes out
            // of scope at the end of this branch, so the file is closed before its bytes are read
            // and changed below.
            SettingsFile made(file, true);
            made.Exec(
                "PRAGMA page_size=4096; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                "NULL, value) WITHOUT ROWID; CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
            made.Exec("INSERT INTO prefs VALUES ('FirstLounch', 0, 1)");
            // These rows only add pages, so that the damage can fall outside the prefs table,
            // whose single key is then expected to survive.
            for (int i = 0; i < 300; ++i)
                made.Exec("INSERT INTO notes (text) VALUES ('" + std::string(100, 'n') + "')");
        }

        std::string bytes = testsupport::ReadFile(file);
        // More than 24576 bytes means that the page damaged below, bytes 16384 to 20479, has
        // others both before and after it.
        ASSERT_GT(bytes.size(), 6u * 4096);
        // Damage a page in the middle of the file.
        for (std::size_t i = 4 * 4096; i < 5 * 4096; ++i)
            bytes[i] = static_cast<char>(0xA5);
        // The file may be overwritten here only because neither the store nor the SettingsFile has
        // it open any more.
        testsupport::WriteFile(file, bytes);

        PlayerPrefs::Open(file);
        auto recovery = PlayerPrefs::LastRecovery();
        ASSERT_TRUE(recovery);
        EXPECT_TRUE(testsupport::ReadFile(recovery->keptAside) == bytes) << "the damaged file was changed";
        EXPECT_GT(recovery->keysCarried, 0u);
        if (writtenByStore) {
            // Keys on the damaged page are lost; those on either side of it read.
            EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew"), R"({"FavoriteSkins":[7]})");
            EXPECT_EQ(PlayerPrefs::GetString("key99"), std::string(100, 'v'));
            // All 301 would mean that the damage had missed the keys and the case had tested
            // nothing.
            EXPECT_LT(recovery->keysCarried, 301u);
        } else {
            EXPECT_EQ(recovery->keysCarried, 1u);
            EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch"), 1);
        }
        PlayerPrefs::Close();
        // Nothing was set after the recovery, so the new file must hold exactly as many rows as
        // were reported carried.
        EXPECT_EQ(SettingsFile(file).Rows().size(), recovery->keysCarried);
    }
}

TEST(PlayerPrefsOpen, OnlyTextKeysAreTheStoresAndOtherRowsAreLeftAlone) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "settings.sqlite";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("FavoritesNew", "real");
    PlayerPrefs::Close();
    {
        // The inner block closes this connection before the store opens the file again.
        SettingsFile raw(file);
        // SQLite never treats a blob and a text as equal, so this row can stand beside the real
        // FavoritesNew despite the primary key. A loader that took the key's bytes as text could
        // pick up "shadow" in place of "real".
        raw.Exec("INSERT INTO prefs VALUES (CAST('FavoritesNew' AS BLOB), 2, 'shadow')");
        raw.Exec("INSERT INTO prefs VALUES (CAST('Other' AS BLOB), 2, 'blob only')");
    }
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew"), "real");
    EXPECT_FALSE(PlayerPrefs::HasKey("Other"));
    PlayerPrefs::SetString("FavoritesNew", "changed");
    // Discards the change made just before it, so neither "real" nor "changed" may be left in the
    // file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("after", "1");
    PlayerPrefs::Close();
    SettingsFile raw(file);
    // The blob rows are still there, untouched, also by DeleteAll; of the text rows one is left.
    EXPECT_EQ(raw.Count("typeof(key) = 'blob' AND value = 'shadow'"), 1);
    EXPECT_EQ(raw.Count("typeof(key) = 'blob' AND value = 'blob only'"), 1);
    EXPECT_EQ(raw.Count("typeof(key) = 'text'"), 1);
    EXPECT_EQ(raw.Count("key = 'after' AND value = '1'"), 1);
}

TEST(PlayerPrefsUpdate, ReadsTheValueStoredNowAndWritesInOneTransaction) {
    testsupport::TempDir dir;
    auto file = dir.Path() / "settings.sqlite";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("list", "a");
    PlayerPrefs::Save();
    // Another copy writes behind this one's back.
    SettingsFile(file).Exec("UPDATE prefs SET value = 'a,b' WHERE key = 'list'");
    EXPECT_EQ(PlayerPrefs::GetString("list"), "a") << "not seen before a refresh";

    // Never saved explicitly: Update has to write the changes still pending together with its own.
    PlayerPrefs::SetInt("unsaved", 5);
    // The function gets "a,b" from the file and not the "a" in memory. It stores "a,b" under
    // list.old and returns "a,b,c"; working from memory would have given "a,c" and lost the other
    // copy's entry.
    std::string result =
        PlayerPrefs::Update("list", [](const std::optional<std::string>& stored, PlayerPrefs::Writes& also) {
            also.SetString("list.old", stored.value_or("none"));
            return stored.value_or("") + ",c";
        });
    EXPECT_EQ(result, "a,b,c");
    EXPECT_EQ(PlayerPrefs::GetString("list"), "a,b,c");
    EXPECT_EQ(SettingsFile(file).Rows(),
              (std::map<std::string, Row>{
                  {"list", Row{2, "a,b,c"}}, {"list.old", Row{2, "a,b"}}, {"unsaved", Row{0, "5"}}}));

    // A change that throws writes nothing.
    EXPECT_THROW(
        PlayerPrefs::Update("list",
                            [](const std::optional<std::string>&, PlayerPrefs::Writes& also) -> std::string {
                                // This write is requested before the exception, so it must be
                                // dropped together with the main value; list.old keeps "a,b".
                                also.SetString("list.old", "x");
                                throw std::runtime_error("no");
                            }),
        std::runtime_error);
    EXPECT_EQ(SettingsFile(file).Rows().at("list.old"), (Row{2, "a,b"}));

    // Refresh picks up another copy's save, keeping this copy's unsaved change on top.
    SettingsFile(file).Exec("INSERT INTO prefs VALUES ('FirstAnim', 0, 1)");
    PlayerPrefs::SetInt("mine", 2);
    // The first call reports that the file had changed. The second gives false although "mine" is
    // still unsaved, so the result speaks of the file and not of pending changes.
    EXPECT_TRUE(PlayerPrefs::Refresh());
    EXPECT_FALSE(PlayerPrefs::Refresh()) << "nothing changed since";
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("mine"), 2);

    // A value of another type under the key reaches the change as its text, so it can be kept.
    SettingsFile(file).Exec("INSERT INTO prefs VALUES ('count', 0, 42)");
    // GetString would hide the integer 42 behind its default. Here the function is given "42", so
    // a caller can keep the old value before its own text replaces it.
    PlayerPrefs::Update("count", [](const std::optional<std::string>& stored, PlayerPrefs::Writes&) {
        EXPECT_EQ(stored, std::optional<std::string>("42"));
        return std::string("x");
    });
    PlayerPrefs::Close();
}

// What another tool (or a curious user) may leave in the settings file's place. Each is moved aside
// as it was, what still reads is carried over, and the store opens.
TEST(PlayerPrefsOpen, ATableOfAnotherShapeOrNoFileInItsPlaceIsMovedAside) {
    // One bad starting state and the number of keys expected to survive it. A null special means
    // that the file is built from sql; otherwise sql is unused.
    struct Case {
        const char* name;
        std::string sql;     // made with the sqlite library, or
        const char* special; // "fifo", "device link"
        std::size_t carried;
    };
    // The table with no unique key has three rows but only two different keys, so two are carried:
    // a repeated key counts once. Which of its two values wins is left open.
    const Case cases[] = {
        {"a prefs table of other columns", "CREATE TABLE prefs (x); INSERT INTO prefs VALUES (1)", nullptr,
         0},
        {"a prefs table with no unique key",
         "CREATE TABLE prefs (key, type, value); INSERT INTO prefs VALUES ('FavoritesNew', 2, '[5]'), "
         "('FavoritesNew', 2, '[6]'), ('FirstLounch', 0, 1)",
         nullptr, 2},
        {"a view named prefs", "CREATE TABLE t (a); CREATE VIEW prefs AS SELECT * FROM t", nullptr, 0},
        {"a FIFO", "", "fifo", 0},
        {"a link to a device", "", "device link", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        auto file = dir.Path() / "settings.sqlite";
        // The temporary object is destroyed at the end of the statement, so the database is closed
        // before its bytes are read for the later comparison.
        if (c.special == nullptr)
            SettingsFile(file, true).Exec(c.sql);
        else if (std::string(c.special) == "fifo")
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink("/dev/null", file);
        // Only a regular file is read. Opening a FIFO for reading waits for a writer, and here
        // there is none, so the test would hang.
        const std::string before = c.special ? "" : testsupport::ReadFile(file);

        PlayerPrefs::Open(file);
        auto recovery = PlayerPrefs::LastRecovery();
        ASSERT_TRUE(recovery);
        EXPECT_EQ(recovery->keysCarried, c.carried);
        EXPECT_EQ(recovery->keptAside, OneFileStartingWith(dir.Path(), "settings.sqlite.damaged-"));
        // symlink_status looks at the link itself and does not follow it. This shows that the FIFO
        // or the link was moved, not replaced by a copy of what it leads to.
        if (c.special == nullptr)
            EXPECT_TRUE(testsupport::ReadFile(recovery->keptAside) == before) << "the kept file was changed";
        else
            EXPECT_NE(std::filesystem::symlink_status(recovery->keptAside).type(),
                      std::filesystem::file_type::regular);
        // Only the table with repeated keys carries anything over, and it holds FirstLounch.
        if (c.carried) {
            EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch"), 1);
        }
        // A value set now must reach a regular database at the original path, which shows that the
        // store works normally after the move.
        PlayerPrefs::SetInt("x", 1);
        PlayerPrefs::Close();
        EXPECT_EQ(SettingsFile(file).Rows().at("x"), (Row{0, "1"}));
    }
}

} // namespace
