// Damaged settings files: cut short, pages zeroed, a log left beside them, a header that makes
// SQLite open them read-only. What each keeps, and what the recovery says it lost.
#include "platform/settings/PlayerPrefs.h"
#include "tests/settings/SettingsFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

using engine::PlayerPrefs;
using engine::SettingsError;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t Page = 4096;
constexpr const char* Favourites = R"({"FavoriteSkins":[7,120,3051]})";

// A lived-in file as the store writes it over several runs: 306 keys, one value on overflow pages.
std::map<std::string, std::string> WriteLivedInFile(const fs::path& file) {
    std::map<std::string, std::string> values;
    for (int run = 0; run < 3; ++run) {
        PlayerPrefs::Open(file);
        for (int i = run * 100; i < run * 100 + 100; ++i) {
            std::string key = "key" + std::to_string(1000 + i);
            values[key] =
                "value " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 50) * 3, 'v');
            PlayerPrefs::SetString(key, values[key]);
        }
        PlayerPrefs::Close();
    }
    PlayerPrefs::Open(file);
    values["FavoritesNew"] = Favourites;
    values["LocalSkinBase"] =
        R"({"LocalSkins":[{"ID":1,"pathToSkin":"/p/a.png","pathToPreview":"1.png","name":"mine"}]})";
    values["big"] = std::string(30000, 'b') + "end";
    values["FirstLounch"] = "1";
    values["FirstAnim"] = "1";
    values["GalleryPremissionCount"] = "3";
    for (const auto& [key, value] : values)
        if (value.size() == 1)
            PlayerPrefs::SetInt(key, std::stoi(value));
        else
            PlayerPrefs::SetString(key, value);
    PlayerPrefs::Close();
    EXPECT_EQ(values.size(), 306u);
    return values;
}

// The same file for every case, written once.
std::map<std::string, std::string> MakeLivedInFile(const fs::path& file) {
    static testsupport::TempDir dir;
    static const auto values = WriteLivedInFile(dir.Path() / "settings.sqlite");
    testsupport::WriteFile(file, testsupport::ReadFile(dir.Path() / "settings.sqlite"));
    return values;
}

std::string StoredAsText(const std::string& key, const std::string& expected) {
    return expected.size() == 1 ? std::to_string(PlayerPrefs::GetInt(key, -1))
                                : PlayerPrefs::GetString(key, "?");
}

// Opens the damaged `file` and checks what came back: never a wrong value, and counts that add up.
PlayerPrefs::Recovery OpenDamaged(const fs::path& file, const std::map<std::string, std::string>& values) {
    const std::string bytes = testsupport::ReadFile(file);
    PlayerPrefs::Open(file);
    auto recovery = PlayerPrefs::LastRecovery();
    EXPECT_TRUE(recovery);
    if (!recovery) return {};
    EXPECT_TRUE(testsupport::ReadFile(recovery->keptAside) == bytes) << "the damaged file was changed";
    std::size_t found = 0;
    for (const auto& [key, value] : values) {
        if (!PlayerPrefs::HasKey(key)) continue;
        ++found;
        EXPECT_EQ(StoredAsText(key, value), value) << key;
    }
    EXPECT_EQ(found, recovery->keysCarried);
    PlayerPrefs::Close();
    EXPECT_EQ(settingstest::SettingsFile(file).Rows().size(), recovery->keysCarried)
        << "not all carried over";
    return *recovery;
}

TEST(SettingsRecovery, ACutOrZeroedFileKeepsWhatItsPagesHold) {
    struct Case {
        const char* name;
        double keep;                   // the share of the file left, or
        std::vector<std::size_t> zero; // pages (from 1) zeroed
        std::size_t atLeast;           // keys kept
        bool favourites;               // the favourites are among them
    };
    const Case cases[] = {
        {"cut to 90 %", 0.9, {}, 250, true},
        {"cut to 75 %", 0.75, {}, 200, true},
        {"cut to 50 %", 0.5, {}, 120, true},
        {"cut in the middle of a page", 0.6, {}, 150, true},
        {"the table's first page zeroed", 1.0, {2}, 280, false},
        {"two pages in the middle zeroed", 1.0, {8, 12}, 260, true},
        {"the header page zeroed", 1.0, {1}, 306, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const fs::path file = dir.Path() / "settings.sqlite";
        auto values = MakeLivedInFile(file);
        std::string bytes = testsupport::ReadFile(file);
        ASSERT_GT(bytes.size(), 16 * Page);
        if (c.keep < 1.0) {
            std::size_t size = static_cast<std::size_t>(static_cast<double>(bytes.size()) * c.keep);
            if (std::string(c.name) != "cut in the middle of a page")
                size -= size % Page;
            else
                size = size - size % Page + Page / 2;
            bytes.resize(size);
        }
        for (std::size_t page : c.zero)
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * Page), Page, '\0');
        testsupport::WriteFile(file, bytes);

        auto recovery = OpenDamaged(file, values);
        EXPECT_GE(recovery.keysCarried, c.atLeast);
        EXPECT_TRUE(recovery.lostKnown);
        if (c.atLeast == 306) {
            // The schema's page went, and every row is still on its page: nothing is lost.
            EXPECT_EQ(recovery.keysLost, 0u);
        } else {
            // Counted from the rows seen cut, and estimated from the pages that did not read: of
            // the order of what went.
            const std::size_t lost = 306 - recovery.keysCarried;
            EXPECT_GE(recovery.keysLost * 2 + 10, lost);
            EXPECT_LE(recovery.keysLost, lost * 2 + 40);
        }
        if (c.favourites) {
            PlayerPrefs::Open(file);
            EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew"), Favourites);
            EXPECT_EQ(PlayerPrefs::GetInt("FirstLounch"), 1);
            PlayerPrefs::Close();
        }
    }
}

// The file as a running copy leaves it: the last runs' changes only in the log beside it.
struct FileWithLog {
    std::string file, wal;
};
FileWithLog WriteWithChangesInTheLog(const fs::path& path, int transactions) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    auto exec = [&](const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    };
    exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE prefs (key TEXT PRIMARY KEY "
         "NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID");
    exec("PRAGMA synchronous=OFF; BEGIN");
    for (int i = 0; i < 200; ++i)
        exec("INSERT INTO prefs VALUES ('old" + std::to_string(100 + i) + "', 2, '" + std::string(40, 'o') +
             "')");
    exec("COMMIT");
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
    for (int t = 1; t <= transactions; ++t)
        exec("BEGIN; INSERT OR REPLACE INTO prefs VALUES ('FavoritesNew', 2, '[" + std::to_string(t) +
             "]'); INSERT OR REPLACE INTO prefs VALUES ('new" + std::to_string(t) + "', 0, " +
             std::to_string(t) + "); COMMIT");
    FileWithLog out{testsupport::ReadFile(path), testsupport::ReadFile(path.string() + "-wal")};
    sqlite3_close_v2(db);
    return out;
}

TEST(SettingsRecovery, TheCommittedChangesOfALogLeftBesideADamagedFileAreKept) {
    struct Case {
        const char* name;
        std::size_t cutLogBy; // bytes taken off the end of the log: the last commit is cut
        const char* favourites;
        bool hasNew3;
    };
    const Case cases[] = {{"the whole log", 0, "[3]", true}, {"the last commit cut", 100, "[2]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const fs::path path = dir.Path() / "settings.sqlite";
        FileWithLog made = WriteWithChangesInTheLog(path, 3);
        ASSERT_GT(made.wal.size(), 3 * Page);
        // The file cut to its first three pages; the log holds the newest copies of some of them.
        made.file.resize(3 * Page);
        made.wal.resize(made.wal.size() - c.cutLogBy);
        fs::remove(path.string() + "-shm");
        testsupport::WriteFile(path, made.file);
        testsupport::WriteFile(path.string() + "-wal", made.wal);

        PlayerPrefs::Open(path);
        auto recovery = PlayerPrefs::LastRecovery();
        ASSERT_TRUE(recovery);
        EXPECT_TRUE(testsupport::ReadFile(recovery->keptAside.string() + "-wal") == made.wal);
        EXPECT_EQ(PlayerPrefs::GetString("FavoritesNew"), c.favourites);
        EXPECT_EQ(PlayerPrefs::GetInt("new1"), 1);
        EXPECT_EQ(PlayerPrefs::HasKey("new3"), c.hasNew3);
        EXPECT_GT(recovery->keysCarried, 20u) << "the old rows on the pages left";
        EXPECT_LT(recovery->keysCarried, 200u);
        PlayerPrefs::Close();
    }
}

TEST(SettingsRecovery, AFileThatOpensOnlyForReadingIsDamagedAndRebuiltWhole) {
    testsupport::TempDir dir;
    const fs::path file = dir.Path() / "settings.sqlite";
    auto values = MakeLivedInFile(file);
    std::string bytes = testsupport::ReadFile(file);
    bytes[18] = 3; // the write version of a newer SQLite
    testsupport::WriteFile(file, bytes);

    auto recovery = OpenDamaged(file, values);
    EXPECT_NE(recovery.cause.find("only for reading"), std::string::npos) << recovery.cause;
    EXPECT_EQ(recovery.keysCarried, 306u);
    EXPECT_EQ(recovery.keysLost, 0u);
    EXPECT_FALSE(recovery.lostEstimated);

    // The new file takes saves; the next start finds it sound.
    PlayerPrefs::Open(file);
    EXPECT_FALSE(PlayerPrefs::LastRecovery());
    PlayerPrefs::SetInt("FirstAnim", 0);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_EQ(settingstest::SettingsFile(file).Rows().at("FirstAnim").value, "0");
}

TEST(SettingsRecovery, AFileOrFolderWithoutWriteAccessIsAnErrorAndStaysWhereItIs) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes where access is denied";
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a read-only folder" : "a read-only file");
        testsupport::TempDir dir;
        const fs::path file = dir.Path() / "settings.sqlite";
        PlayerPrefs::Open(file);
        PlayerPrefs::SetString("FavoritesNew", Favourites);
        PlayerPrefs::Close();
        const std::string bytes = testsupport::ReadFile(file);
        ::chmod(folder ? dir.Path().c_str() : file.c_str(), folder ? 0555 : 0444);
        EXPECT_THROW(PlayerPrefs::Open(file), SettingsError);
        EXPECT_FALSE(PlayerPrefs::IsOpen());
        ::chmod(folder ? dir.Path().c_str() : file.c_str(), folder ? 0755 : 0644);
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << "moved aside";
        EXPECT_TRUE(testsupport::ReadFile(file) == bytes);
    }
}

} // namespace

namespace {

// The disk, as a process without write access to the folder sees it.
class NoWriteAccess : public engine::SettingsFolder {
public:
    Kind KindOf(const fs::path& path, bool followLinks) override { return Disk().KindOf(path, followLinks); }
    void Rename(const fs::path& from, const fs::path& to, std::error_code& ec) override {
        Disk().Rename(from, to, ec);
    }
    bool Writable(const fs::path&) override { return false; }
    std::string Read(const fs::path& path, std::size_t limit) override { return Disk().Read(path, limit); }
    const char* Vfs() const override { return nullptr; }
};

// A refused write where the file cannot be written for want of access is not damage: the file
// stays, whole, and the error says why (also where the tests run as root).
TEST(SettingsRecovery, ARefusedWriteWithoutWriteAccessLeavesTheFileWhereItIs) {
    testsupport::TempDir dir;
    const fs::path file = dir.Path() / "settings.sqlite";
    PlayerPrefs::Open(file);
    PlayerPrefs::SetString("FavoritesNew", Favourites);
    PlayerPrefs::Close();
    std::string bytes = testsupport::ReadFile(file);
    bytes[18] = 3; // SQLite refuses every write
    testsupport::WriteFile(file, bytes);

    NoWriteAccess folder;
    try {
        PlayerPrefs::Open(file, folder);
        FAIL() << "opened";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find("no write access"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(PlayerPrefs::IsOpen());
    EXPECT_FALSE(PlayerPrefs::LastRecovery());
    EXPECT_TRUE(testsupport::ReadFile(file) == bytes);
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find(".damaged-"), std::string::npos) << "moved aside";
}

} // namespace
