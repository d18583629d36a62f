// Start-up with 1,000 own skins against a profile without any, measured from outside: each run is
// a fresh process of the real program (headless, frames stepped as fast as they go) that boots to
// the menu, opens My skins, lets 30 frames pass for the previews in view and quits at the end of
// its script. The parent times the process from fork to exit and reads its peak resident memory
// (wait4). Figures are medians of several runs; the two profiles run alternately, so a change of
// load on the machine falls on both. Targets: 1,000 own skins add at most 0.15 s and at most 10 %
// of peak memory.
//
// Not a Google Benchmark program: it prints "ownskins <what> <value> <unit>" lines and takes
// --runs N (Google Benchmark's flags are ignored).
#include "collections/LocalSkinModel.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kOwnSkins = 1000;

std::vector<uint8_t> Picture(int size, float blue, engine::TextureFormat format) {
    engine::Texture2D picture(size, size, format);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.SetPixel(x, y, {x / float(size), y / float(size), blue, 1});
    return picture.EncodeToPNG();
}

// A data folder as the app leaves it after `count` imports: a 384 x 384 preview (RGB, a camera's
// picture, as the app stores it) and a kept 64 x 64 picture for each, the records stored, the
// first-launch questions answered.
void MakeProfile(const fs::path& data, int count) {
    fs::create_directories(data);
    const std::vector<uint8_t> preview = Picture(384, 0.5f, engine::TextureFormat::RGB24),
                               skin = Picture(64, 0.25f, engine::TextureFormat::RGBA32);
    LocalSkinsBase base;
    for (int i = 0; i < count; ++i) {
        LocalSkinModel m;
        m.ID = 10000 + i;
        m.name = "skin " + std::to_string(i);
        m.pathToPreview = (data / (std::to_string(m.ID) + ".png")).string();
        m.pathToSkin = (data / (std::to_string(m.ID) + ".skin.png")).string();
        engine::File::WriteAllBytes(m.pathToPreview, preview);
        engine::File::WriteAllBytes(m.pathToSkin, skin);
        base.LocalSkins.push_back(m);
    }
    engine::PlayerPrefs::Open(data / "settings.sqlite");
    engine::PlayerPrefs::SetInt("FirstLounch", 1);
    engine::PlayerPrefs::SetInt("FirstPremission", 1);
    if (count > 0) engine::PlayerPrefs::SetString(kLocalSkinsKey, engine::JsonUtility::ToJson(base));
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Close();
}

struct Run {
    double ms = -1;
    double peakMb = -1;
};

Run RunOnce(const fs::path& root, const fs::path& data) {
    const std::string program = SKINSHELF_BINARY_DIR "/bin/skinshelf";
    const std::string resources = SKINSHELF_BINARY_DIR "/resources";
    const fs::path script = root / "open-my-skins.script";
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        int log = open((root / "log.txt").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, 1);
        dup2(log, 2);
        std::vector<std::string> args = {
            program,       "--headless",   "--data",         data.string(),
            "--resources", resources,      "--storage-root", (root / "storage").string(),
            "--script",    script.string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    Run r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.peakMb = usage.ru_maxrss / 1024.0;
    return r;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int runs = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
    char pattern[] = "/tmp/skinshelf-bench-ownskins-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path root = pattern;
    fs::create_directories(root / "storage" / "games" / "com.mojang" / "minecraftpe");
    std::ofstream(root / "open-my-skins.script") << "wait-scene Menu\n"
                                                    "frames 10\n"
                                                    "press-action ScreenManager.OpenSideMenu\n"
                                                    "frames 20\n"
                                                    "press-action ScreenManager.OpenMySkins\n"
                                                    "frames 30\n";
    const fs::path none = root / "none", many = root / "many";
    MakeProfile(none, 0);
    MakeProfile(many, kOwnSkins);

    std::vector<double> msNone, msMany, mbNone, mbMany;
    for (int r = 0; r < runs; ++r) {
        Run a = RunOnce(root, none), b = RunOnce(root, many);
        if (a.ms < 0 || b.ms < 0) {
            std::fprintf(stderr, "bench_ownskins: a run failed; its log: %s\n", (root / "log.txt").c_str());
            return 1;
        }
        msNone.push_back(a.ms);
        msMany.push_back(b.ms);
        mbNone.push_back(a.peakMb);
        mbMany.push_back(b.peakMb);
    }
    const double t0 = Median(msNone), t1 = Median(msMany), m0 = Median(mbNone), m1 = Median(mbMany);
    std::printf("ownskins start-up and My skins, no own skins %.0f ms (median of %d fresh processes)\n", t0,
                runs);
    std::printf("ownskins start-up and My skins, %d own skins %.0f ms (median of %d fresh processes)\n",
                kOwnSkins, t1, runs);
    std::printf("ownskins start-up added by %d own skins %.0f ms\n", kOwnSkins, t1 - t0);
    std::printf("ownskins peak memory, no own skins %.1f MB\n", m0);
    std::printf("ownskins peak memory, %d own skins %.1f MB\n", kOwnSkins, m1);
    std::printf("ownskins peak memory ratio %.3f x\n", m0 > 0 ? m1 / m0 : -1.0);
    if (!std::getenv("BENCH_OWNSKINS_KEEP")) {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return 0;
}
