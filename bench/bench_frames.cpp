// CPU the real app costs in its window loop, measured from outside: each run is a fresh process
// (forked before anything is set up) that runs the program's own set-up and loop offscreen (SDL's
// offscreen driver, Mesa's software renderer), driven by a script to a screen and then left
// alone. The parent reads the child's CPU time (user + system, all threads) from /proc over a
// span of wall time once it has settled. Figures are medians of several runs, in cores (CPU
// seconds a second). Cases: the menu at rest and the preview with its animation paused, at
// 540 x 960 and 1080 x 1920; the preview animating at 540 x 960.
//
// Start-up is timed in runs of its own, one process at a time, at 540 x 960, with the first-launch
// questions already answered (as on every launch after the first): from the fork that starts the
// process (it execs itself, so loading the program and its libraries counts) to its first drawn
// menu frame, and, with a tap on the first skin as soon as that frame is shown, to the first drawn
// preview frame; both after glFinish. The reference for both is an empty SDL + GL window: a fresh
// process that makes one, clears it and times its first swap (after glFinish) the same way.
//
// With --window the runs have a real window on the X display in DISPLAY (make bench starts Xvfb
// for it when it is installed); otherwise they are offscreen. At rest each case also counts its
// wake-ups: the voluntary context switches of all its threads a second.
//
// Not a Google Benchmark program: it prints one line a figure, "cpu <case> <cores>",
// "wakeups <case> <per second>" and "startup <what> <ms>", and takes --runs N, --seconds S,
// --window and --startup (the start-up figures alone; Google Benchmark's flags are ignored).
#include "bench/AppScripts.h"
#include "platform/engine/Engine.h"
#include "platform/player/ScriptRunner.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/settings/PlayerPrefs.h"
#include "programs/skinshelf/AppOptions.h"
#include "programs/skinshelf/WindowLoop.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Case {
    std::string name;
    int width, height;
    std::string script;
};

// User + system CPU seconds of a process (all its threads).
double CpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    // utime and stime are fields 14 and 15; the state (field 3) comes first here.
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Voluntary context switches of every thread of a process so far: each is a wait that ended, so
// their rate is how often it wakes up (-1 when it cannot be read).
double Wakeups(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    double total = 0;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream status(tasks + "/" + e->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) total += std::stod(line.substr(24));
    }
    closedir(dir);
    return total;
}

bool windowed = false;

// Written whole, then renamed: the parent never reads half a file.
void WriteFigure(const fs::path& dir, const std::string& name, double value) {
    {
        std::ofstream out(dir / (name + ".tmp"));
        out << value << "\n";
    }
    fs::rename(dir / (name + ".tmp"), dir / name);
}

double MsSince(long long startedNs) {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return (std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - startedNs) / 1e6;
}

// The child: the program's own set-up and loop, as a fresh process. On the first drawn frame of
// "Menu" it waits for the GPU (glFinish) and writes the time since the parent started it. A run
// without a script (start-up) then taps the first skin and times the first drawn preview frame.
int RunChild(char** argv) {
    const fs::path dir = argv[2];
    const long long startedNs = std::atoll(argv[5]);
    // What the run says goes to its folder, for a run that fails.
    int log = open((dir / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, 1);
    dup2(log, 2);
    if (std::getenv("BENCH_FRAMES_TRACE")) std::fprintf(stderr, "started %lld\n", startedNs);
    AppOptions o;
    o.dataDir = (dir / "data").string();
    o.storageRoot = (dir / "storage").string();
    o.resourcesDir = SKINSHELF_BINARY_DIR "/resources";
    o.width = std::atoi(argv[3]);
    o.height = std::atoi(argv[4]);
    if (fs::exists(dir / "run.script")) o.script = (dir / "run.script").string();
    const bool startup = o.script.empty();
    o.keepRunning = true;
    o.offscreen = !windowed;
    o.quiet = true;
    bool menuSeen = false, previewSeen = false;
    // The tap on the first skin, stepped as the window loop steps a script.
    std::unique_ptr<player::ScriptRunner> tap;
    WindowLoopHooks hooks;
    long long drawn = 0;
    // For a comparison on the same machine and load: every frame drawn whole, as before frames
    // were redrawn in parts.
    const bool wholeFrames = std::getenv("BENCH_WHOLE_FRAMES") != nullptr;
    hooks.afterFrame = [&](engine::Engine& engine, render::GlRenderer& renderer, bool drew) {
        if (wholeFrames) renderer.SetPartialRedraw(false);
        // The parent reads how many frames were drawn and shown (every 30th is written).
        if (drew && ++drawn % 30 == 0) WriteFigure(dir, "drawn.txt", double(drawn));
        if (tap) tap->AfterFrame(engine);
        const std::string& scene = engine.ActiveScene().name;
        if (std::getenv("BENCH_FRAMES_TRACE"))
            std::fprintf(stderr, "frame %s drew=%d at %.1f ms\n", scene.c_str(), int(drew),
                         MsSince(startedNs));
        if (drew && !menuSeen && scene == "Menu") {
            menuSeen = true;
            glFinish();
            WriteFigure(dir, "first-menu-frame.txt", MsSince(startedNs));
            if (std::getenv("BENCH_FRAMES_TRACE")) {
                rusage u{};
                getrusage(RUSAGE_SELF, &u);
                std::fprintf(stderr, "cpu-at-menu %.1f ms faults %ld\n",
                             (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
                                 (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3,
                             u.ru_minflt);
            }
            if (startup)
                tap = std::make_unique<player::ScriptRunner>("press-first PreviewFromJson\n", "startup");
        }
        if (drew && !previewSeen && scene == "SkinPreview") {
            previewSeen = true;
            glFinish();
            WriteFigure(dir, "first-preview-frame.txt", MsSince(startedNs));
        }
        if (tap && !tap->Done()) {
            tap->BeforeFrame(engine);
            engine.RequestFrame();
        }
    };
    try {
        return RunWindowed(o, hooks);
    } catch (...) {
        return 1;
    }
}

// The reference: an empty SDL + GL window (the context the app asks for), cleared and swapped once.
int RunEmptyChild(char** argv) {
    const fs::path dir = argv[2];
    const long long startedNs = std::atoll(argv[3]);
    if (!windowed) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    WriteFigure(dir, "first-swap.txt", MsSince(startedNs));
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

std::string NowNs() {
    return std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count());
}

// Median milliseconds from the fork to the empty window's first swap, over `runs` fresh processes.
std::vector<double> EmptyWindowFirstSwaps(int runs, const fs::path& root) {
    std::vector<double> out;
    for (int r = 0; r < runs; ++r) {
        const fs::path dir = root / ("empty-" + std::to_string(r));
        fs::create_directories(dir);
        std::string started = NowNs(), d = dir.string();
        pid_t pid = fork();
        if (pid == 0) {
            char self[] = "/proc/self/exe", child[] = "--empty-child", window[] = "--window";
            char* args[] = {self, child, d.data(), started.data(), windowed ? window : nullptr, nullptr};
            execv(self, args);
            _exit(127);
        }
        waitpid(pid, nullptr, 0);
        double ms = -1;
        std::ifstream(dir / "first-swap.txt") >> ms;
        if (ms > 0) out.push_back(ms);
    }
    return out;
}

pid_t StartApp(const Case& c, const fs::path& dir) {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "storage" / "games" / "com.mojang" / "minecraftpe");
    if (c.script.empty()) {
        // Start-up: the first-launch questions were answered on an earlier launch.
        engine::PlayerPrefs::Open(dir / "data" / "settings.sqlite");
        engine::PlayerPrefs::SetInt("FirstLounch", 1);
        engine::PlayerPrefs::SetInt("FirstPremission", 1);
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
    } else {
        // The script's last step leaves a screenshot: the sign that the app is now left alone.
        std::ofstream(dir / "run.script")
            << c.script << "screenshot " << (dir / "ready.png").string() << "\n";
    }
    std::string started = NowNs();
    pid_t pid = fork();
    if (pid != 0) return pid;
    std::string w = std::to_string(c.width), h = std::to_string(c.height), d = dir.string();
    char self[] = "/proc/self/exe", child[] = "--child", window[] = "--window";
    char* args[] = {self,   child, d.data(), w.data(), h.data(), started.data(), windowed ? window : nullptr,
                    nullptr};
    execv(self, args);
    _exit(127);
}

// Frames drawn so far, to the last multiple of 30 (0 before any).
double Drawn(const fs::path& dir) {
    std::ifstream in(dir / "drawn.txt");
    double n = 0;
    in >> n;
    return n;
}

// Frames a second drawn and wake-ups a second of each run of the last Measure, by case.
std::vector<std::vector<double>> fps, wakeups;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Runs `runs` fresh processes of each case at once (when `together`) or one after another, and
// returns the median cores of each case.
std::vector<double> Measure(const std::vector<Case>& cases, int runs, double seconds, bool together,
                            const fs::path& root) {
    std::vector<std::vector<double>> samples(cases.size());
    fps.assign(cases.size(), {});
    wakeups.assign(cases.size(), {});
    std::map<pid_t, int> dirs;
    // Each run gets a folder of its own, across calls.
    static int n = 0;
    auto start = [&](size_t i) {
        int k = n++;
        pid_t pid = StartApp(cases[i], root / std::to_string(k));
        dirs[pid] = k;
        return pid;
    };
    auto measureGroup = [&](const std::vector<std::pair<size_t, pid_t>>& group) {
        // Boot and the script's steps first, then a second to settle.
        auto start = std::chrono::steady_clock::now();
        for (auto& [i, pid] : group)
            while (!fs::exists(root / std::to_string(dirs.at(pid)) / "ready.png") &&
                   std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::vector<double> before, drawnBefore, wokenBefore;
        for (auto& [i, pid] : group) {
            before.push_back(CpuSeconds(pid));
            wokenBefore.push_back(Wakeups(pid));
            drawnBefore.push_back(Drawn(root / std::to_string(dirs.at(pid))));
        }
        auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        for (size_t k = 0; k < group.size(); ++k) {
            auto [i, pid] = group[k];
            double after = CpuSeconds(pid), woken = Wakeups(pid);
            int status = 0;
            // A child that ended early (a failed script) has no figure.
            pid_t ended = waitpid(pid, &status, WNOHANG);
            if (ended == 0 && before[k] >= 0 && after >= 0) {
                samples[i].push_back((after - before[k]) / wall);
                fps[i].push_back((Drawn(root / std::to_string(dirs.at(pid))) - drawnBefore[k]) / wall);
                if (woken >= 0 && wokenBefore[k] >= 0) wakeups[i].push_back((woken - wokenBefore[k]) / wall);
            } else
                std::cerr << "bench_frames: the run of '" << cases[i].name << "' ended early; its log: "
                          << (root / std::to_string(dirs.at(pid)) / "log.txt").string() << "\n";
            kill(pid, SIGTERM);
            waitpid(pid, &status, 0);
        }
    };
    if (together) {
        std::vector<std::pair<size_t, pid_t>> group;
        for (int r = 0; r < runs; ++r)
            for (size_t i = 0; i < cases.size(); ++i)
                group.push_back({i, start(i)});
        measureGroup(group);
    } else {
        for (int r = 0; r < runs; ++r)
            for (size_t i = 0; i < cases.size(); ++i)
                measureGroup({{i, start(i)}});
    }
    std::vector<double> out;
    for (auto& s : samples)
        out.push_back(Median(s));
    return out;
}

} // namespace

int main(int argc, char** argv) {
    bool startupOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--window") windowed = true;
        if (std::string(argv[i]) == "--startup") startupOnly = true;
    }
    if (argc >= 4 && std::string(argv[1]) == "--empty-child") return RunEmptyChild(argv);
    if (argc >= 6 && std::string(argv[1]) == "--child") return RunChild(argv);
    int runs = 3;
    double seconds = 4;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--seconds") seconds = std::max(0.5, std::atof(argv[i + 1]));
    }
    const char* display = std::getenv("DISPLAY");
    if (windowed && !(display && *display)) {
        std::cerr << "bench_frames: --window needs an X display in DISPLAY\n";
        return 1;
    }
    // Offscreen, or in a window on the X display: never on a Wayland desktop of the user's.
    unsetenv("WAYLAND_DISPLAY");
    if (!windowed) unsetenv("DISPLAY");
    char pattern[] = "/tmp/skinshelf-bench-frames-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const fs::path root = pattern;

    using namespace benchscripts;
    const std::string menu = kToMenu, preview = menu + kToWalkingPreview, paused = preview + kPause;
    // At rest the processes hardly run, so they are measured side by side; the animating ones
    // one at a time.
    std::vector<Case> rest = {{"menu at rest 540x960", 540, 960, menu},
                              {"menu at rest 1080x1920", 1080, 1920, menu},
                              {"preview paused 540x960", 540, 960, paused},
                              {"preview paused 1080x1920", 1080, 1920, paused}};
    std::vector<Case> moving = {{"preview animating 540x960", 540, 960, preview}};
    std::cout << "bench_frames: " << runs << " fresh processes a case, " << seconds << " s each, "
              << std::thread::hardware_concurrency() << " cores, "
              << (windowed ? "in a window on X display " + std::string(display) : std::string("offscreen"))
              << "\n";
    if (!startupOnly) {
        auto restCores = Measure(rest, runs, seconds, true, root);
        for (size_t i = 0; i < rest.size(); ++i)
            std::printf("cpu %s %.4f cores\n", rest[i].name.c_str(), restCores[i]);
        for (size_t i = 0; i < rest.size(); ++i)
            std::printf("wakeups %s %.1f a second (all threads)\n", rest[i].name.c_str(), Median(wakeups[i]));
        auto movingCores = Measure(moving, runs, seconds, false, root);
        for (size_t i = 0; i < moving.size(); ++i)
            std::printf("cpu %s %.3f cores (%.0f frames drawn a second, %.0f wake-ups a second)\n",
                        moving[i].name.c_str(), movingCores[i], Median(fps[i]), Median(wakeups[i]));
    }
    // Start-up, one fresh process at a time: what else runs would only slow it.
    std::vector<double> toMenu, toPreview;
    const int startups = std::max(9, runs);
    const std::vector<double> empty = EmptyWindowFirstSwaps(startups, root);
    std::printf(
        "startup empty window first swap 540x960 %.0f ms (median of %zu fresh processes, an empty SDL "
        "+ GL window cleared once)\n",
        Median(empty), empty.size());
    for (int r = 0; r < startups; ++r) {
        const fs::path dir = root / ("startup-" + std::to_string(r));
        pid_t pid = StartApp({"startup", 540, 960, ""}, dir);
        auto begun = std::chrono::steady_clock::now();
        while (!fs::exists(dir / "first-preview-frame.txt") && waitpid(pid, nullptr, WNOHANG) == 0 &&
               std::chrono::steady_clock::now() - begun < std::chrono::seconds(30))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        double menuMs = -1, previewMs = -1;
        std::ifstream(dir / "first-menu-frame.txt") >> menuMs;
        std::ifstream(dir / "first-preview-frame.txt") >> previewMs;
        if (menuMs > 0) toMenu.push_back(menuMs);
        if (previewMs > 0)
            toPreview.push_back(previewMs);
        else
            std::cerr << "bench_frames: a start-up run drew no preview; its log: "
                      << (dir / "log.txt").string() << "\n";
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::printf("startup first menu frame 540x960 %.0f ms (median of %zu fresh processes)\n", Median(toMenu),
                toMenu.size());
    std::printf("startup first preview frame 540x960 %.0f ms (median of %zu fresh processes, the first skin "
                "tapped on the first menu frame)\n",
                Median(toPreview), toPreview.size());
    if (!getenv("BENCH_FRAMES_KEEP")) {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return 0;
}
