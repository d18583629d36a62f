// Start-up: from creating the engine to the first drawn frame of "Menu", headless with the null
// renderer, set up as the program sets itself up (App: data folder, resources folder, settings,
// services, scenes, the boot scene). The catalogue is generated: 1,020 skins (about 3 MB of text)
// and ten times that. The time is CPU time; the player steps simulated time without sleeping.
//
// The timed boots run one after another in this process, so they reuse what earlier ones left
// (icons drawn once per run, the JSON reader's kept buffers, freed heap). The first boot of each
// catalogue is measured apart, untimed, as a real start is; its counters:
//   first_user_ms, first_sys_ms, first_faults  CPU time and page faults of that boot;
//   frames          frames stepped until the first menu frame was drawn;
//   heap_peak_MB    peak growth of live heap bytes during it (global operator new);
//   heap_kept_MB    heap still held once the menu frame is drawn;
//   rss_peak_MB     peak growth of the resident set (VmHWM after, VmRSS before; -1 when the peak
//                   cannot be reset);
//   text_MB         size of the catalogue text; peak_vs_3x_text = heap_peak / (3 x text);
//   decodes         pictures decoded (every PNG or JPEG decode); skin_decodes those of 64x64;
//   pages_loaded    thumbnail atlas pages decoded; pages_loaded_off_screen those no visible cell
//                   shows; pages_on_screen pages visible cells show; thumbs_on_screen those cells;
//   page_decode_ms  decoding the visible pages afterwards, as a drawing backend would;
//   consent_shown   1 when the first-launch window is up (the settings say it was answered).
// user_ms, sys_ms and faults are the averages of the timed boots.
//
// BM_FreshBootMemory boots in fresh processes (this program execs itself), so no heap is warm from
// anything before: the shipped catalogue (0) and the 1,020-skin one (12). Counters, medians of the
// runs, as multiples of the catalogue text: rss_vs_text (peak resident set growth from just before
// the app is set up to its first menu frame) and heap_vs_text (peak live heap bytes reserved in
// that span, touched or not); rss_anon_vs_text and rss_file_vs_text split the resident growth at
// the first menu frame into anonymous memory (heap, stacks, buffers) and pages of files (the
// program's and its libraries' code paged in on first use, shared with every other process).
#include "app/PrivacyPolicy.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/Skin.h"
#include "platform/assets/Base64.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/records/JsonUtility.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "programs/skinshelf/App.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// ---- live heap bytes --------------------------------------------------------------------------

namespace {

std::atomic<int64_t> gLiveBytes{0};
std::atomic<int64_t> gPeakBytes{0};
std::atomic<bool> gTrackPeak{false};

void* Track(void* p) {
    if (!p) return p;
    int64_t live = gLiveBytes.fetch_add(int64_t(malloc_usable_size(p)), std::memory_order_relaxed) +
                   int64_t(malloc_usable_size(p));
    if (gTrackPeak.load(std::memory_order_relaxed)) {
        int64_t peak = gPeakBytes.load(std::memory_order_relaxed);
        while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void Untrack(void* p) {
    if (!p) return;
    gLiveBytes.fetch_sub(int64_t(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* Allocate(std::size_t size) {
    void* p = Track(std::malloc(size ? size : 1));
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    std::size_t a = std::max(static_cast<std::size_t>(align), sizeof(void*));
    void* p = Track(std::aligned_alloc(a, (std::max<std::size_t>(size, 1) + a - 1) / a * a));
    if (!p) throw std::bad_alloc();
    return p;
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Track(std::malloc(size ? size : 1));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Track(std::malloc(size ? size : 1));
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    Untrack(p);
}
void operator delete[](void* p) noexcept {
    Untrack(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Untrack(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Untrack(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    Untrack(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    Untrack(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    Untrack(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Untrack(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Untrack(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Untrack(p);
}

// ---- picture decodes ----------------------------------------------------------------------------

namespace {
struct DecodeCount {
    int all = 0;
    int skins = 0; // 64x64, the size of a skin
};
DecodeCount gDecodes;
} // namespace

// The linker sends Texture2D's calls of ImageCodec::Decode here (bench_boot.cmake: --wrap).
engine::DecodedImage RealDecode(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels) __asm__(
    "__real__ZN6engine10ImageCodec6DecodeESt4spanIKhLm18446744073709551615EEim");
engine::DecodedImage CountedDecode(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels) __asm__(
    "__wrap__ZN6engine10ImageCodec6DecodeESt4spanIKhLm18446744073709551615EEim");
engine::DecodedImage CountedDecode(std::span<const uint8_t> bytes, int channels, uint64_t maxPixels) {
    ++gDecodes.all;
    engine::DecodedImage image = RealDecode(bytes, channels, maxPixels);
    if (image.width == 64 && image.height == 64) ++gDecodes.skins;
    return image;
}

namespace {

// ---- the catalogue and the folders of a run -------------------------------------------------------

constexpr int kSkinsPerCategory = 85;

// Categories of 85 skins with about 3 KB of Base64 each (1,020 skins make about 3 MB); the
// thumbnails name the packaged atlas's pictures in turn, so every cell has a picture.
std::string CatalogueText(int categories, const std::vector<std::string>& thumbnails) {
    std::mt19937 random(1234);
    AllSkins all;
    std::int64_t id = 1000;
    for (int c = 0; c < categories; ++c) {
        Temperatures category{"Category " + std::to_string(c + 1), {}};
        for (int s = 0; s < kSkinsPerCategory; ++s) {
            std::vector<unsigned char> png(2200 + random() % 200);
            for (auto& b : png)
                b = static_cast<unsigned char>(random());
            category.skins.push_back(Skin{id, "Skin number " + std::to_string(id),
                                          engine::Base64::Encode(png),
                                          thumbnails[std::size_t(id) % thumbnails.size()] + ".png"});
            ++id;
        }
        all.skins.push_back(std::move(category));
    }
    return engine::JsonUtility::ToJson(all);
}

std::vector<std::string> AtlasNames(const fs::path& atlas) {
    std::ifstream in(atlas);
    if (!in) throw std::runtime_error("cannot read " + atlas.string() + " (build skinshelf_resources first)");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind;
        if (kind != "sprite") continue;
        for (std::string word; words >> word;)
            name = word;
        names.push_back(name);
    }
    if (names.empty()) throw std::runtime_error(atlas.string() + " lists no pictures");
    return names;
}

// A temporary data folder whose settings say the first-launch questions were answered, and two
// identical resources folders: the menu keeps the thumbnails of the last folder it read, so
// alternating folders makes every boot read them as a fresh run does.
class BootFolders {
public:
    explicit BootFolders(int categories) {
        const fs::path built = fs::path(SKINSHELF_BINARY_DIR) / "resources";
        std::string pattern = (fs::temp_directory_path() / "skinshelf-bench-boot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        _root = pattern;
        _text = CatalogueText(categories, AtlasNames(built / "thumbnails" / "atlas.txt"));
        for (const char* name : {"resources-a", "resources-b"}) {
            const fs::path folder = _root / name;
            fs::create_directories(folder);
            fs::copy_file(built / "strings.json", folder / "strings.json");
            fs::copy(built / "thumbnails", folder / "thumbnails", fs::copy_options::recursive);
            std::ofstream(folder / "data.json", std::ios::binary) << _text;
            _resources.push_back(folder.string());
        }
        const fs::path data = _root / "data";
        fs::create_directories(data);
        engine::PlayerPrefs::Open(data / "settings.sqlite");
        engine::PlayerPrefs::SetInt("FirstLounch", 1);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
        _data = data.string();
    }
    ~BootFolders() {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    BootFolders(const BootFolders&) = delete;
    BootFolders& operator=(const BootFolders&) = delete;

    AppOptions Options(std::size_t run) const {
        AppOptions options;
        options.dataDir = _data;
        options.resourcesDir = _resources[run % _resources.size()];
        options.language = "en";
        options.headless = true;
        options.quiet = true;
        return options;
    }
    std::size_t TextSize() const { return _text.size(); }

private:
    fs::path _root;
    std::string _text;
    std::vector<std::string> _resources;
    std::string _data;
};

BootFolders& FoldersFor(int categories) {
    static std::map<int, std::unique_ptr<BootFolders>> folders;
    auto& slot = folders[categories];
    if (!slot) slot = std::make_unique<BootFolders>(categories);
    return *slot;
}

// ---- one boot -----------------------------------------------------------------------------------

// Frames until "Menu" is the active scene and one frame of it has been drawn; the frame count.
int StepToFirstMenuFrame(player::HeadlessPlayer& player) {
    constexpr int kMaxFrames = 600;
    int menuFrames = 0, frames = 0;
    while (menuFrames == 0) {
        if (frames == kMaxFrames) throw std::runtime_error("no menu frame within 600 frames");
        int drawn = player.renderer().FramesDrawn();
        player.Frame();
        ++frames;
        if (player.engine().ActiveScene().name == "Menu")
            menuFrames += player.renderer().FramesDrawn() - drawn;
    }
    return frames;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Whether a renderer would draw this image: active, opaque enough, inside the screen and inside
// every clipping rectangle above it.
bool OnScreen(const engine::Image& image) {
    if (!image.enabled() || !image.sprite() || image.DrawColor().a <= 0) return false;
    const engine::RectTransform* rect = image.rectTransform();
    if (!rect) return false;
    const engine::Rect area = rect->WorldRect();
    if (area.width <= 0 || area.height <= 0) return false;
    if (!Overlaps(area, {0, 0, float(engine::Screen::Width()), float(engine::Screen::Height())}))
        return false;
    for (engine::Transform* t = image.transform(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<engine::RectMask2D>();
        if (mask && mask->enabled() && !Overlaps(area, mask->ClipRect())) return false;
    }
    return true;
}

struct ThumbnailCheck {
    int pagesLoaded = 0;
    int pagesOnScreen = 0;
    int loadedOffScreen = 0;
    int cellsOnScreen = 0;
    std::set<engine::Texture2D*> visiblePages;
};

ThumbnailCheck CheckThumbnails() {
    ThumbnailCheck check;
    auto* container = engine::FindObjectOfType<PreviewContainer>();
    if (!container) throw std::runtime_error("the menu has no PreviewContainer");
    std::set<engine::Texture2D*> pages;
    for (const auto& sprite : container->_spretes)
        if (sprite && sprite->texture()) pages.insert(sprite->texture().get());
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>()) {
        if (!OnScreen(*image)) continue;
        engine::Texture2D* texture = image->sprite()->texture().get();
        if (!pages.count(texture)) continue;
        ++check.cellsOnScreen;
        check.visiblePages.insert(texture);
    }
    for (engine::Texture2D* page : pages) {
        if (!page->IsLoaded()) continue;
        ++check.pagesLoaded;
        if (!check.visiblePages.count(page)) ++check.loadedOffScreen;
    }
    check.pagesOnScreen = int(check.visiblePages.size());
    return check;
}

bool ConsentShown() {
    auto* policy = engine::FindObjectOfType<PrivacyPolicy>();
    if (!policy || !policy->_privacyPolicyWindow) throw std::runtime_error("the menu has no consent window");
    return policy->_privacyPolicyWindow->activeInHierarchy();
}

int64_t ProcStatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::strtoll(line.c_str() + std::strlen(field), nullptr, 10);
    return -1;
}

// Resets VmHWM to the current resident set (Linux 4.0 and later); false when not allowed.
bool ResetPeakResident() {
    std::ofstream out("/proc/self/clear_refs");
    out << "5";
    out.flush();
    return bool(out);
}

double CpuMs(const timeval& t) {
    return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

// What the first boot of a catalogue measured; the counters of every report of that benchmark.
using Measures = std::map<std::string, double>;

// One untimed boot with the measurements the timed ones would disturb. It is the process's first
// boot of that catalogue, as a real start is: buffers a later boot could reuse are not there yet.
Measures MeasureFirstBoot(const BootFolders& folders) {
    const bool peakReset = ResetPeakResident();
    const int64_t rssBefore = ProcStatusKb("VmRSS:");
    gDecodes = {};
    gPeakBytes = gLiveBytes.load();
    const int64_t heapBefore = gLiveBytes.load();
    rusage usageBefore{}, usageAfter{};
    getrusage(RUSAGE_SELF, &usageBefore);
    gTrackPeak = true;

    auto player = std::make_unique<player::HeadlessPlayer>();
    auto app = std::make_unique<App>(player->engine(), folders.Options(0));
    const int frames = StepToFirstMenuFrame(*player);

    gTrackPeak = false;
    getrusage(RUSAGE_SELF, &usageAfter);
    const int64_t heapPeak = gPeakBytes.load() - heapBefore;
    const int64_t heapKept = gLiveBytes.load() - heapBefore;
    const int64_t rssPeak = peakReset ? ProcStatusKb("VmHWM:") - rssBefore : -1;
    const DecodeCount decodes = gDecodes;
    const ThumbnailCheck thumbnails = CheckThumbnails();
    const bool consent = ConsentShown();

    // What a drawing backend adds to the first frame: decoding the pages the screen shows.
    auto start = std::chrono::steady_clock::now();
    for (engine::Texture2D* page : thumbnails.visiblePages)
        benchmark::DoNotOptimize(page->Data());
    const double pageDecodeMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    app.reset();
    player.reset();
    engine::Debug::ClearLines();

    const double mb = 1024.0 * 1024.0;
    const double text = double(folders.TextSize());
    return {
        {"frames", frames},
        {"first_user_ms", CpuMs(usageAfter.ru_utime) - CpuMs(usageBefore.ru_utime)},
        {"first_sys_ms", CpuMs(usageAfter.ru_stime) - CpuMs(usageBefore.ru_stime)},
        {"first_faults", double(usageAfter.ru_minflt - usageBefore.ru_minflt)},
        {"text_MB", text / mb},
        {"heap_peak_MB", double(heapPeak) / mb},
        {"heap_kept_MB", double(heapKept) / mb},
        {"rss_peak_MB", rssPeak < 0 ? -1.0 : double(rssPeak) * 1024.0 / mb},
        {"peak_vs_3x_text", double(heapPeak) / (3.0 * text)},
        {"decodes", decodes.all},
        {"skin_decodes", decodes.skins},
        {"pages_loaded", thumbnails.pagesLoaded},
        {"pages_loaded_off_screen", thumbnails.loadedOffScreen},
        {"pages_on_screen", thumbnails.pagesOnScreen},
        {"thumbs_on_screen", thumbnails.cellsOnScreen},
        {"consent_shown", consent ? 1 : 0},
        {"page_decode_ms", pageDecodeMs},
    };
}

void BM_BootToFirstMenuFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const int categories = int(state.range(0));
    // Google Benchmark calls this once per trial run; only the first boot is a cold one.
    static std::map<int, Measures> first;
    try {
        const BootFolders& folders = FoldersFor(categories);
        if (!first.count(categories)) first[categories] = MeasureFirstBoot(folders);
        std::size_t run = 1;
        double userMs = 0, sysMs = 0, faults = 0;
        for (auto _ : state) {
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            auto player = std::make_unique<player::HeadlessPlayer>();
            auto app = std::make_unique<App>(player->engine(), folders.Options(run++));
            StepToFirstMenuFrame(*player);
            getrusage(RUSAGE_SELF, &after);
            state.PauseTiming();
            userMs += CpuMs(after.ru_utime) - CpuMs(before.ru_utime);
            sysMs += CpuMs(after.ru_stime) - CpuMs(before.ru_stime);
            faults += double(after.ru_minflt - before.ru_minflt);
            app.reset();
            player.reset();
            engine::Debug::ClearLines();
            state.ResumeTiming();
        }
        state.counters["user_ms"] = userMs / double(state.iterations());
        state.counters["sys_ms"] = sysMs / double(state.iterations());
        state.counters["faults"] = faults / double(state.iterations());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (const auto& [name, value] : first[categories])
        state.counters[name] = value;
    state.counters["skins"] = double(categories * kSkinsPerCategory);
}

// The child of BM_FreshBootMemory: one boot, its peaks on standard output.
int FreshBootChild(const char* resources, const char* data) {
    engine::Debug::SetEcho(false);
    AppOptions options;
    options.dataDir = data;
    options.resourcesDir = resources;
    options.language = "en";
    options.headless = true;
    options.quiet = true;
    const int64_t rssBefore = ProcStatusKb("VmRSS:");
    const int64_t anonBefore = ProcStatusKb("RssAnon:"), fileBefore = ProcStatusKb("RssFile:");
    const int64_t heapBefore = gLiveBytes.load();
    gPeakBytes = heapBefore;
    gTrackPeak = true;
    {
        player::HeadlessPlayer player;
        App app(player.engine(), options);
        StepToFirstMenuFrame(player);
        gTrackPeak = false;
        std::printf("%lld %lld %lld %lld\n",
                    static_cast<long long>(ProcStatusKb("VmHWM:") - rssBefore) * 1024,
                    static_cast<long long>(gPeakBytes.load() - heapBefore),
                    static_cast<long long>(ProcStatusKb("RssAnon:") - anonBefore) * 1024,
                    static_cast<long long>(ProcStatusKb("RssFile:") - fileBefore) * 1024);
        std::fflush(stdout);
    }
    return 0;
}

// Runs FreshBootChild in a new process; false when it failed.
bool FreshBoot(const std::string& resources, const std::string& data, double& rss, double& heap, double& anon,
               double& file) {
    int out[2];
    if (pipe(out) != 0) return false;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        char self[] = "/proc/self/exe", flag[] = "--fresh-boot";
        std::string r = resources, d = data;
        char* args[] = {self, flag, r.data(), d.data(), nullptr};
        execv(self, args);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream in(text);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && (in >> rss >> heap >> anon >> file);
}

void BM_FreshBootMemory(benchmark::State& state) {
    const int categories = int(state.range(0));
    std::string resources, data;
    double text = 0;
    std::unique_ptr<BootFolders> shipped;
    if (categories == 0) {
        // The shipped catalogue, with the first-launch questions answered in a data folder of its own.
        const fs::path built = fs::path(SKINSHELF_BINARY_DIR) / "resources";
        resources = built.string();
        text = double(fs::file_size(built / "data.json"));
        std::string pattern = (fs::temp_directory_path() / "skinshelf-bench-fresh-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            state.SkipWithError("no temporary folder");
            return;
        }
        data = pattern;
        engine::PlayerPrefs::Open(fs::path(data) / "settings.sqlite");
        engine::PlayerPrefs::SetInt("FirstLounch", 1);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
    } else {
        const BootFolders& folders = FoldersFor(categories);
        AppOptions options = folders.Options(0);
        resources = options.resourcesDir;
        data = options.dataDir;
        text = double(folders.TextSize());
    }
    std::vector<double> rss, heap, anon, file;
    for (auto _ : state) {
        double r = 0, h = 0, a = 0, f = 0;
        if (!FreshBoot(resources, data, r, h, a, f)) {
            state.SkipWithError("a fresh boot failed");
            break;
        }
        rss.push_back(r / text);
        heap.push_back(h / text);
        anon.push_back(a / text);
        file.push_back(f / text);
    }
    if (categories == 0) {
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    if (rss.empty()) return;
    std::sort(rss.begin(), rss.end());
    std::sort(heap.begin(), heap.end());
    std::sort(anon.begin(), anon.end());
    std::sort(file.begin(), file.end());
    state.counters["rss_anon_vs_text"] = anon[anon.size() / 2];
    state.counters["rss_file_vs_text"] = file[file.size() / 2];
    state.counters["text_MB"] = text / (1024.0 * 1024.0);
    state.counters["rss_vs_text"] = rss[rss.size() / 2];
    state.counters["heap_vs_text"] = heap[heap.size() / 2];
    state.counters["runs"] = double(rss.size());
}

} // namespace

// 12 categories (1,020 skins, about 3 MB) and 120 (10,200 skins, about 30 MB).
BENCHMARK(BM_BootToFirstMenuFrame)->Arg(12)->Arg(120)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The shipped catalogue (0) and 1,020 skins (12), five fresh processes each.
BENCHMARK(BM_FreshBootMemory)->Arg(0)->Arg(12)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--fresh-boot") == 0) return FreshBootChild(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
