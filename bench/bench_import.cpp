// Importing 100 and 1,000 skin pictures at once into the menu, headless with the null renderer:
// the whole batch (reading, capturing each preview, writing it, storing the collection, adding the
// entries), and the frames it is spread over, each within the import's time budget so the
// interface keeps drawing. Targets: 1,000 pictures in at most 3 s, no frame over 20 ms.
#include "app/AnalyticsEventSender.h"
#include "catalogue/SkinSelector.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinBatchImport.h"
#include "menu/PreviewScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuParts.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path MakeFolder() {
    fs::path folder = fs::temp_directory_path() / ("skinshelf-bench-import-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "pictures");
    fs::create_directories(folder / "data");
    return folder;
}

std::vector<std::string> WritePictures(const fs::path& folder, int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        Texture2D picture(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture.SetPixel(x, y, {x / 63.0f, y / 63.0f, (i % 50) / 49.0f, 1});
        fs::path file = folder / "pictures" / ("skin " + std::to_string(i) + ".png");
        File::WriteAllBytes(file, picture.EncodeToPNG());
        paths.push_back(file.string());
    }
    return paths;
}

void BM_ImportPictures(benchmark::State& state) {
    const int pictures = static_cast<int>(state.range(0));
    Debug::SetEcho(false);
    fs::path folder = MakeFolder();
    std::vector<std::string> paths = WritePictures(folder, pictures);
    player::HeadlessPlayer player;
    player.engine().app().persistentDataPath = (folder / "data").string();
    player.engine().app().screenWidth = 540;
    player.engine().app().screenHeight = 960;
    PlayerPrefs::Open(folder / "data" / "settings.sqlite");
    EventSystem::Install(player.engine());
    player.engine().RegisterScene("Menu", [] {
        // The services outlive the scene, which is loaded afresh for each batch.
        if (!SkinSelector::_instance) {
            GameObject* services = GameObject::Create("Services");
            DontDestroyOnLoad(services);
            services->AddComponent<PreviewScreenManager>();
            services->AddComponent<SkinSelector>();
            services->AddComponent<AnalyticsEventSender>();
        }
        scenes::MenuParts parts = scenes::menu::BuildMenuSkeleton();
        scenes::menu::AddScreenManager(parts);
        scenes::AddCollectionsPanels(parts);
    });
    player.engine().LoadScene("Menu");
    player.Frames(3);

    double frames = 0, longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A data folder of its own for each batch: the files a batch leaves are not removed
        // (thousands of files removed from a folder make the next ones slow to create there).
        static int batch = 0;
        const fs::path data = folder / ("data-" + std::to_string(++batch));
        fs::create_directories(data);
        PlayerPrefs::Close();
        player.engine().app().persistentDataPath = data.string();
        PlayerPrefs::Open(data / "settings.sqlite");
        // A fresh menu, its list empty, as after the first start.
        player.engine().LoadScene("Menu");
        player.Frames(3);
        state.ResumeTiming();

        SkinBatchImport::_instance->Import(paths);
        while (SkinBatchImport::_instance->IsRunning()) {
            auto start = std::chrono::steady_clock::now();
            player.Frame();
            longest = std::max(
                longest,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        }
        Debug::ClearLines();
        if (MySkinsManager::_instance->_localSkinsBase.LocalSkins.size() != size_t(pictures))
            state.SkipWithError("not every picture was imported");
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["longest_frame_ms"] = longest;
    PlayerPrefs::Close();
    fs::remove_all(folder);
}

} // namespace

BENCHMARK(BM_ImportPictures)->Arg(100)->Unit(benchmark::kMillisecond);
// One batch takes seconds: a few repetitions give the median.
BENCHMARK(BM_ImportPictures)->Arg(1000)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
