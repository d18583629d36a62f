// The preview's costs on the CPU (null renderer): one frame of the "SkinPreview" scene with the
// character dancing, and one paint tap (the raycast into the model, 400 pixels, the apply).
#include "app/AnalyticsEventSender.h"
#include "catalogue/SkinSelector.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "painting/Painting.h"
#include "painting/SkinScaling.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/scene3d/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "scenes/Scenes.h"
#include "scenes/templates/PlayerModel.h"

#include "platform/services/desktop/DesktopServices.h"

#include <benchmark/benchmark.h>

namespace {
// The services the benchmarked scenes read, installed for the whole run.
services::DesktopServices::Options BenchServiceOptions() {
    services::DesktopServices::Options o;
    o.gallery.picker = services::DesktopGallery::Picker::InApp;
    o.openAddresses = false;
    o.cameras.realDevices = false;
    return o;
}
services::DesktopServices benchServices(BenchServiceOptions());
} // namespace

using namespace engine;

namespace {

// Each channel wraps at 256, giving neighbouring pixels different colours: pixel 52 has red 260 -
// 256 = 4. Alpha stays at 255, so the whole skin is opaque.
std::shared_ptr<Texture2D> MakeSkin() {
    auto t = std::make_shared<Texture2D>(64, 64);
    std::vector<Color32> pixels(64 * 64);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {uint8_t(i * 5), uint8_t(i * 11), uint8_t(i * 3), 255};
    t->SetPixels32(pixels);
    return t;
}

void PreviewFrame(benchmark::State& state) {
    Debug::SetEcho(false);
    // Wiping the settings first gives each call the same start; the key below must be set after
    // this, or it would be wiped too.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("FirstAnim", 1);
    player::HeadlessPlayer p;
    EventSystem::Install(p.engine());
    p.engine().RegisterScene("SkinPreview", scenes::BuildSkinPreviewScene);
    p.engine().RegisterScene("Menu", [] {
        auto* screens = GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
        screens->_sideMenu = GameObject::Create("SideMenu");
    });
    GameObject* holders = GameObject::Create("Holders");
    holders->AddComponent<AnalyticsEventSender>();
    // Must be added before the selection below, which goes through SkinSelector::_instance.
    holders->AddComponent<SkinSelector>();
    holders->AddComponent<PreviewScreenManager>();
    p.engine().LoadScene("Menu");
    p.Frame();
    Skin record{7, "Bench", "", "bench.png"};
    SkinSelector::_instance->Select(MakeSkin(), &record);
    p.Frames(5);
    // Both lookups are dereferenced unchecked, so the model has to be in the scene by now; the
    // five frames above come first for that reason. Five more follow, so the timing begins after
    // the trigger has been handled.
    FindWithTag("Player")->GetComponentInChildren<Animator>()->SetTrigger("dance");
    p.Frames(5);
    for (auto _ : state) {
        p.Frame();
        // Clearing only past 1000 lines bounds the log while keeping the clearing out of most
        // frames.
        if (Debug::Lines().size() > 1000) Debug::ClearLines();
    }
    // The client is a shared instance, so what this run reported would otherwise stay in it after
    // the function returns.
    services::AnalyticsClient::Instance().ClearReported();
}
BENCHMARK(PreviewFrame)->Unit(benchmark::kMicrosecond);

void PaintTap(benchmark::State& state) {
    Debug::SetEcho(false);
    player::HeadlessPlayer p;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0.85f, -3.8f});
    GameObject* model = scenes::BuildPlayerModel(nullptr, false);
    // Going from 64 to 1280 makes each skin pixel a block of 20 x 20, which is the 400 pixels one
    // tap paints.
    auto paint = ScaleSkinUp(*MakeSkin(), 1280);
    // All renderers get the same texture, so a hit on whichever part shows up in the one revision
    // number checked at the end.
    for (auto* r : model->GetComponentsInChildren<Renderer>(true))
        r->material()->SetMainTexture(paint);
    auto* painting = GameObject::Create("Painting")->AddComponent<Painting>();
    painting->_camera = camera;
    painting->_skin = MakeSkin();
    // The pointer rests over the face.
    Vector3 face = camera->WorldToScreenPoint({0.03f, 1.72f, -0.25f});
    p.engine().input().MouseMove({face.x, face.y});
    // One frame runs with the new pointer position before the first tap; the loop itself steps no
    // frames, so it times the tap alone.
    p.Frame();
    uint64_t before = paint->Revision();
    for (auto _ : state) {
        painting->ColorRay();
        Debug::ClearLines();
    }
    // An unchanged revision means no tap painted anything, and the time would be that of a missed
    // ray; the run is then reported as an error.
    if (paint->Revision() == before) state.SkipWithError("the tap did not reach the model");
}
BENCHMARK(PaintTap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
