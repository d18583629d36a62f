// Frames per second of the real app's screens drawn through the window path offscreen (SDL's
// offscreen driver, Mesa's software renderer): the app is set up as the program sets itself up,
// a script takes it to the screen, then each iteration steps one frame of 1/60 s, waits for the
// GPU to finish (glFinish) and presents it (swap). Cases:
//   Preview        the preview with the character walking;
//   PreviewViaTarget the same drawn the way frames were drawn before: every 3D view into its
//                  target and laid on a frame of its own, which is then copied to the window;
//   Menu           the menu, drawn anew every frame (a still menu is otherwise not drawn at all);
//   PreviewSamples the preview with the samples a pixel gets as the third argument, the window's
//                  frames included: 1 draws them straight into the window, 4 draws them
//                  multisampled offscreen and resolves them into the window.
//   SavedPicture   the preview's saved picture (PictureSaver's render of the view at twice the
//                  screen size, read back), with the samples a pixel gets as the third argument.
// The other cases run with the app's own settings.
// Run it under `taskset -c 0,1` for the two-core figure. The label names the GL renderer.
#include "bench/AppScripts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/ScriptRunner.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene3d/Camera.h"
#include "platform/window/GlWindow.h"
#include "preview/PictureSaver.h"
#include "programs/skinshelf/App.h"
#include "programs/skinshelf/AppOptions.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// kPreviewWhole: every frame drawn whole straight into the window's back buffer, as before frames
// were kept offscreen and redrawn only where they changed (the app's way, which the others take).
enum Screen { kPreview, kPreviewWhole, kPreviewViaTarget, kMenu, kPicture };

// `samples` -1: the app's own multisampling.
void Frames(benchmark::State& state, Screen screen, int samples = -1) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    char pattern[] = "/tmp/skinshelf-bench-render-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = pattern;
    {
        std::unique_ptr<windowing::GlWindow> window;
        try {
            window =
                std::make_unique<windowing::GlWindow>(windowing::WindowOptions{width, height, "bench", true});
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        render::GlRenderer renderer;
        renderer.SetKeepWindowFrame(screen != kPreviewWhole);
        if (samples >= 0) {
            renderer.SetMultisample(samples);
            renderer.SetSmoothWindow(true);
        }
        engine::Engine engine;
        engine.SetRenderer(&renderer);
        AppOptions options;
        options.dataDir = (dir / "data").string();
        options.storageRoot = (dir / "storage").string();
        options.resourcesDir = SKINSHELF_BINARY_DIR "/resources";
        options.width = width;
        options.height = height;
        options.quiet = true;
        fs::create_directories(options.dataDir);
        fs::create_directories(fs::path(options.storageRoot) / "games" / "com.mojang" / "minecraftpe");
        App app(engine, options);
        window->SyncScreenSize(engine, &renderer);

        std::string text = benchscripts::kToMenu;
        if (screen != kMenu) text += benchscripts::kToWalkingPreview;
        player::ScriptRunner script(text, "bench");
        for (int i = 0; i < 60 * 60 && !script.Done(); ++i) {
            script.BeforeFrame(engine);
            if (script.Done()) break;
            engine.Step(1.0 / 60);
            script.AfterFrame(engine);
        }
        if (script.Failed() || !script.Done()) {
            state.SkipWithError(("the script did not reach the screen: " + script.Error()).c_str());
            engine.SetRenderer(nullptr);
            return;
        }
        renderer.SetDirectViews(screen != kPreviewViaTarget);
        if (screen == kPreviewViaTarget) renderer.DrawIntoWindow(0, 0);
        for (int i = 0; i < 10; ++i)
            engine.Step(1.0 / 60);
        glFinish();
        long long drawn = renderer.Stats().framesDrawn;
        if (screen == kPicture) {
            engine::Camera* camera = engine::Camera::main();
            for (auto _ : state)
                benchmark::DoNotOptimize(PictureSaver::RenderView(*camera, 2 * width, 2 * height));
            state.SetLabel(std::to_string(renderer.OffscreenSamples()) + "x | " +
                           render::GlRenderer::ContextDescription());
            engine.SetRenderer(nullptr);
            std::error_code ec;
            fs::remove_all(dir, ec);
            return;
        }
        for (auto _ : state) {
            if (screen == kMenu) renderer.Invalidate();
            engine.Step(1.0 / 60);
            // The software renderer may still be drawing: a frame counts once it is done and shown.
            glFinish();
            if (!getenv("NO_PRESENT")) window->Present(renderer);
        }
        double frames = static_cast<double>(renderer.Stats().framesDrawn - drawn);
        state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
        state.counters["drawn_share"] =
            frames / static_cast<double>(std::max<int64_t>(1, state.iterations()));
        const render::GlStats stats = renderer.Stats();
        std::string way = stats.framesIntoWindow > 0
                              ? std::string("1x into the window")
                              : std::to_string(renderer.OffscreenSamples()) + "x kept, copied to the window";
        if (stats.framesInParts > 0)
            way += ", " + std::to_string(stats.framesInParts * 100 / std::max(1LL, stats.framesDrawn)) +
                   "% redrawn in parts";
        state.SetLabel(way + " | " + render::GlRenderer::ContextDescription());
        engine.SetRenderer(nullptr);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

void Preview(benchmark::State& state) {
    Frames(state, kPreview);
}
void PreviewWhole(benchmark::State& state) {
    Frames(state, kPreviewWhole);
}
void PreviewViaTarget(benchmark::State& state) {
    Frames(state, kPreviewViaTarget);
}
void Menu(benchmark::State& state) {
    Frames(state, kMenu);
}
void PreviewSamples(benchmark::State& state) {
    Frames(state, kPreview, static_cast<int>(state.range(2)));
}
void SavedPicture(benchmark::State& state) {
    Frames(state, kPicture, static_cast<int>(state.range(2)));
}

BENCHMARK(Preview)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PreviewWhole)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PreviewViaTarget)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(Menu)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SavedPicture)
    ->Args({540, 960, 1})
    ->Args({540, 960, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(PreviewSamples)
    ->Args({540, 960, 1})
    ->Args({540, 960, 4})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
