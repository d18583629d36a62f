// The skin editor's costs: one stroke sample (the ray against both layers, a 3-texel brush with
// the mirror, the changed blocks applied), the same with the changed blocks uploaded to GL, a
// stroke of 1,000 samples, and the undo of a 1,000-texel stroke.
#include "painting/SkinEditor.h"
#include "painting/SkinScaling.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/render/gl/TextureCache.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/window/GlWindow.h"
#include "scenes/templates/PlayerModel.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <memory>

using namespace engine;

namespace {

std::shared_ptr<Texture2D> MakeSkin() {
    auto t = std::make_shared<Texture2D>(64, 64);
    std::vector<Color32> pixels(64 * 64);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {uint8_t(i * 5), uint8_t(i * 11), uint8_t(i * 3), 255};
    t->SetPixels32(pixels);
    return t;
}

// The paint scene's parts without its interface: the camera, the model in a 1280 x 1280 copy of
// an opaque skin (both layers seen), the editor with a 3-texel brush and the mirror on.
struct Bench {
    player::HeadlessPlayer player;
    Camera* camera;
    GameObject* model;
    std::shared_ptr<Texture2D> paint;
    SkinEditor* editor;

    Bench() {
        Debug::SetEcho(false);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0.68f, -3.5f});
        model = scenes::BuildPlayerModel(nullptr, false);
        paint = ScaleSkinUp(*MakeSkin(), 1280);
        for (auto* r : model->GetComponentsInChildren<Renderer>(true))
            r->material()->SetMainTexture(paint);
        editor = GameObject::Create("Editor")->AddComponent<SkinEditor>();
        editor->_camera = camera;
        editor->_character = model;
        player.Frame();
        editor->SetBrushSize(3);
        editor->SetMirror(true);
    }
    // A point on the chest, `t` from 0 to 1 across it.
    Vector2 Chest(float t) {
        Vector3 s = camera->WorldToScreenPoint({-0.2f + 0.4f * t, 1.2f, -0.14f});
        return {s.x, s.y};
    }
    // One sample; brush and eraser take turns so every sample changes texels.
    bool Sample(Vector2 at, int n) {
        editor->SetTool(n % 2 ? PaintTool::Eraser : PaintTool::Brush);
        auto hit = editor->PickAt(at);
        if (!hit) return false;
        editor->ApplyAt(*hit);
        editor->document()->Flush();
        return true;
    }
};

void StrokeSample(benchmark::State& state) {
    Bench b;
    Vector2 at = b.Chest(0.5f);
    int n = 0;
    for (auto _ : state)
        if (!b.Sample(at, n++)) {
            state.SkipWithError("the sample missed the model");
            break;
        }
    b.editor->EndStroke();
}
BENCHMARK(StrokeSample)->Unit(benchmark::kMicrosecond);

// The same with the GL upload of the changed blocks, finished before the next sample.
void StrokeSampleUploaded(benchmark::State& state) {
    std::unique_ptr<windowing::GlWindow> window;
    try {
        window = std::make_unique<windowing::GlWindow>(windowing::WindowOptions{64, 64, "bench", true});
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    Bench b;
    render::gl::TextureCache cache;
    cache.Get(b.paint);
    glFinish();
    Vector2 at = b.Chest(0.5f);
    int n = 0;
    for (auto _ : state) {
        b.Sample(at, n++);
        cache.Get(b.paint);
        glFinish();
    }
    b.editor->EndStroke();
}
BENCHMARK(StrokeSampleUploaded)->Unit(benchmark::kMicrosecond);

// 1,000 samples along the chest, as one stroke; a frame at 60 Hz has 16.7 ms for all of it.
void Stroke1000(benchmark::State& state) {
    Bench b;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            b.Sample(b.Chest((i % 100) / 99.0f), n++);
        b.editor->EndStroke();
    }
}
BENCHMARK(Stroke1000)->Unit(benchmark::kMillisecond);

void Undo1000Texels(benchmark::State& state) {
    Bench b;
    SkinDocument& doc = *b.editor->document();
    int n = 0;
    for (int y = 0; y < 64 && n < 1000; ++y)
        for (int x = 0; x < 64 && n < 1000; ++x, ++n)
            doc.Set(x, y, {uint8_t(n), 1, 1, 255});
    doc.EndStroke();
    doc.Flush();
    for (auto _ : state) {
        doc.Undo();
        doc.Flush();
        state.PauseTiming();
        doc.Redo();
        doc.Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(Undo1000Texels)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
