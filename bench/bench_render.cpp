// Frames per second of the GL backend on Mesa's software renderer (offscreen): the skin preview
// as the app draws it, the character drawn into a screen-sized target over a backdrop, with a few
// interface buttons and labels, at the default window size and at full HD portrait.
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/GlWindow.h"
#include "platform/scene3d/Renderer.h"
#include "scenes/backdrops/Backdrops.h"
#include "scenes/kit/UiKit.h"
#include "scenes/preview/PreviewStage.h"
#include "scenes/templates/PlayerModel.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <memory>
#include <random>

using namespace engine;

namespace {

std::shared_ptr<Texture2D> NoisySkin() {
    auto skin = std::make_shared<Texture2D>(64, 64);
    std::mt19937 random(7);
    std::vector<Color32> pixels(64 * 64);
    for (auto& p : pixels)
        p = {uint8_t(80 + random() % 120), uint8_t(60 + random() % 120), uint8_t(40 + random() % 120), 255};
    skin->SetPixels32(pixels);
    skin->Apply();
    return skin;
}

// The preview's look: backdrop, the character in the 3D view, two rows of icon buttons, a title
// bar and two action buttons with labels.
void BuildPreview() {
    Transform* canvas = kit::MakeCanvas("Canvas")->transform();
    scenes::PreviewStage stage = scenes::BuildPreviewStage(canvas, true, scenes::kPreviewView);
    stage.backdrop->SetSprite(scenes::BackdropSprites()[0]);
    auto skin = NoisySkin();
    for (engine::Renderer* r : stage.character->GetComponentsInChildren<engine::Renderer>(true))
        r->material()->SetMainTexture(skin);

    kit::MakeHeader("Header", canvas, "Explorer");
    const kit::Icon icons[] = {kit::Icon::Back,    kit::Icon::Star, kit::Icon::Question, kit::Icon::ZoomIn,
                               kit::Icon::ZoomOut, kit::Icon::Play, kit::Icon::Brush,    kit::Icon::Ar};
    for (int i = 0; i < 8; ++i) {
        Button* b = kit::MakeIconButton("Icon" + std::to_string(i), canvas, icons[i]);
        kit::At(b->rectTransform(), {i % 2 ? 1.0f : 0.0f, 0.2f + 0.1f * (i / 2)},
                {i % 2 ? -100.0f : 100.0f, 0}, {128, 128});
    }
    Button* save = kit::MakeButton("Save", canvas, "Установить");
    kit::At(save->rectTransform(), {0.3f, 0.05f}, {0, 0}, {460, 132});
    Button* share = kit::MakeButton("Share", canvas, "Share", kit::style::SurfaceRaised);
    kit::At(share->rectTransform(), {0.7f, 0.05f}, {0, 0}, {460, 132});
}

void PreviewFrames(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::unique_ptr<windowing::GlWindow> window;
    try {
        window = std::make_unique<windowing::GlWindow>(windowing::WindowOptions{64, 64, "bench", true});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    render::GlRenderer renderer;
    Engine engine;
    engine.SetRenderer(&renderer);
    engine.app().screenWidth = width;
    engine.app().screenHeight = height;
    BuildPreview();
    // Warm up: first uploads, text textures, the animation started.
    for (int i = 0; i < 10; ++i)
        engine.Step(1.0 / 60);
    glFinish();
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        // The software renderer may still be drawing: a frame counts once it is done.
        glFinish();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(render::GlRenderer::ContextDescription());
    engine.SetRenderer(nullptr);
}
BENCHMARK(PreviewFrames)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
