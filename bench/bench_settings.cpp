// One settings save of a changed key: what every favourite toggle or own-skin edit costs.
#include "platform/settings/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A settings file in a fresh temporary folder, with the app's keys in it; removed afterwards.
class TempSettings {
public:
    TempSettings() {
        _folder = std::filesystem::temp_directory_path() / ("skinshelf-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder);
        engine::PlayerPrefs::Open(_folder / "settings.sqlite");
        for (const char* key :
             {"FirstAppLaunch", "FirstLounch", "FirstPremission", "AllowFiles", "FirstAnim"})
            engine::PlayerPrefs::SetInt(key, 1);
        engine::PlayerPrefs::SetString("LocalSkinBase", std::string(2000, 'x'));
        engine::PlayerPrefs::Save();
    }
    ~TempSettings() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

private:
    std::filesystem::path _folder;
};

void BM_SaveChangedInt(benchmark::State& state) {
    TempSettings settings;
    int value = 0;
    for (auto _ : state) {
        engine::PlayerPrefs::SetInt("GalleryPremissionCount", ++value);
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SaveChangedInt)->Unit(benchmark::kMicrosecond);

void BM_SaveChangedFavourites(benchmark::State& state) {
    TempSettings settings;
    std::string favourites = R"({"FavoriteSkins":[120,7,3051,)";
    for (int i = 0; i < 100; ++i)
        favourites += std::to_string(1000 + i) + ",";
    favourites += "1]}";
    for (auto _ : state) {
        // Toggle the last favourite: SQLite skips rows rewritten with the same bytes.
        char& last = favourites[favourites.size() - 3];
        last = last == '1' ? '2' : '1';
        engine::PlayerPrefs::SetString("FavoritesNew", favourites);
        engine::PlayerPrefs::Save();
    }
}
BENCHMARK(BM_SaveChangedFavourites)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
