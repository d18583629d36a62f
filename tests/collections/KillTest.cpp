// A copy of the app killed at random moments while it changes its lists and writes its files:
// after every kill the settings file is sound, every value reads, and what is stored is exactly
// the changes made before the kill, in order (a prefix of the operations).
#include "collections/CollectionStore.h"
#include "platform/assets/File.h"
#include "platform/settings/PlayerPrefs.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr double DefaultSeconds = 3; // the sanitizer build is several times slower: fewer kills
#else
constexpr double DefaultSeconds = 20;
#endif

double KillSeconds() {
    if (const char* env = std::getenv("SKINSHELF_KILL_SECONDS")) return std::atof(env);
    return DefaultSeconds;
}

// The child: operation n adds favourite n (and every fifth an own skin n with its preview file),
// continuing from what is stored, until it is killed.
[[noreturn]] void SaveForever(const fs::path& data) {
    try {
        engine::PlayerPrefs::Open(data / "settings.sqlite");
        for (;;) {
            auto favorites = CollectionStore::ChangeFavorites([](FavoriteBase& f) {
                f.FavoriteSkins.push_back(f.FavoriteSkins.empty() ? 1 : f.FavoriteSkins.back() + 1);
            });
            int64_t n = favorites.FavoriteSkins.back();
            if (n % 5 == 0) {
                std::vector<uint8_t> preview(4096, static_cast<uint8_t>(n));
                engine::File::WriteAllBytes(data / (std::to_string(n) + ".png"), preview);
                CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& l) {
                    l.LocalSkins.push_back({static_cast<int32_t>(n), "/pictures/skin.png",
                                            (data / (std::to_string(n) + ".png")).string(), "n",
                                            std::nullopt});
                });
            }
        }
    } catch (...) {
        _exit(3);
    }
}

std::string QuickCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Read-write, as the app opens it: a killed writer's journal is rolled back on opening, which a
    // read-only connection cannot do ("attempt to write a readonly database").
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            verdict = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(db);
    return verdict;
}

} // namespace

TEST(Kills, EveryKillLeavesASoundFileHoldingTheOperationsBeforeIt) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    std::mt19937 random(std::random_device{}());
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(KillSeconds());

    int kills = 0;
    int64_t done = 0; // operations stored so far
    std::vector<int32_t> skinsBefore;
    while (kills < 3 || std::chrono::steady_clock::now() < end) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(data);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(500, 40000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        ++kills;

        // A kill before the child created the file (a slow start under load) leaves nothing to check.
        if (!fs::exists(data / "settings.sqlite")) {
            ASSERT_EQ(done, 0) << "the settings file went away at kill " << kills;
            continue;
        }
        ASSERT_EQ(QuickCheck(data / "settings.sqlite"), "ok") << "after kill " << kills;
        engine::PlayerPrefs::Open(data / "settings.sqlite");
        ASSERT_FALSE(engine::PlayerPrefs::LastRecovery()) << "after kill " << kills;
        auto favorites = CollectionStore::ReadFavorites(engine::PlayerPrefs::GetString(kFavoritesKey));
        auto own = CollectionStore::ReadLocalSkins(engine::PlayerPrefs::GetString(kLocalSkinsKey));
        engine::PlayerPrefs::Close();
        ASSERT_FALSE(favorites.damaged) << favorites.reason;
        ASSERT_FALSE(own.damaged) << own.reason;

        const auto& ids = favorites.value.FavoriteSkins;
        ASSERT_GE(static_cast<int64_t>(ids.size()), done) << "a saved change was lost at kill " << kills;
        for (size_t i = 0; i < ids.size(); ++i)
            ASSERT_EQ(ids[i], static_cast<int64_t>(i + 1))
                << "not the operations in order, at kill " << kills;
        done = static_cast<int64_t>(ids.size());
        // Own skin n follows favourite n; a kill in between skips it, and none saved is ever lost.
        const auto& skins = own.value.LocalSkins;
        ASSERT_GE(skins.size(), skinsBefore.size()) << "a saved own skin was lost at kill " << kills;
        for (size_t i = 0; i < skins.size(); ++i) {
            if (i < skinsBefore.size()) {
                ASSERT_EQ(skins[i].ID, skinsBefore[i]);
            }
            ASSERT_TRUE(skins[i].ID % 5 == 0 && skins[i].ID <= done &&
                        (i == 0 || skins[i].ID > skins[i - 1].ID));
            ASSERT_EQ(engine::File::ReadAllBytes(skins[i].pathToPreview).size(), 4096u)
                << "a half-written preview";
        }
        skinsBefore.clear();
        for (const auto& s : skins)
            skinsBefore.push_back(s.ID);
    }
    // The writes killed halfway left temporary files; the next start clears them.
    engine::File::RemoveStaleTemporaries(data);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_GT(done, 0);
    std::printf("%d kills survived, %lld operations stored, nothing lost\n", kills,
                static_cast<long long>(done));
    RecordProperty("kills", kills);
}
