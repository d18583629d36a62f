// One frame of the menu while the carousel scrolls over a catalogue of 1,020 skins (30 categories
// of 34), headless with the null renderer: the cost of layout, cell re-binding and strip refills.
#include "app/AnalyticsEventSender.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/SkinSelector.h"
#include "menu/CategoriesScrollView.h"
#include "menu/PreviewScreenManager.h"
#include "platform/assets/Base64.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"
#include "platform/player/HeadlessPlayer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Scroller.h"
#include "scenes/menu/MenuBuild.h"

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
// A namespace-scope object, so it is constructed before main starts and outlives each benchmark
// call.
services::DesktopServices benchServices(BenchServiceOptions());
} // namespace

using namespace engine;

namespace {

constexpr int kCategories = 30;
constexpr int kSkinsPerCategory = 34;

struct Catalogue {
    std::vector<SkinArray> categories;
    std::vector<std::shared_ptr<Sprite>> sprites;
};

Catalogue MakeCatalogue() {
    Texture2D picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetPixel(x, y, {x / 63.0f, y / 63.0f, 0.4f, 1});
    std::vector<uint8_t> png = picture.EncodeToPNG();
    // Real skins carry a few kilobytes of Base64 each; pad to about that.
    std::string base64 = Base64::Encode(png);
    // Adding four characters at a time keeps the length a multiple of four, so a shorter picture
    // ends at exactly 3000 characters.
    while (base64.size() < 3000)
        base64 += base64.substr(0, 4);

    Catalogue c;
    // One page object is shared by all the sprites; its loader returns no bytes, so no page
    // picture is ever decoded here.
    auto page = Texture2D::Lazy(2048, 2048, [] { return std::vector<uint8_t>{}; });
    int64_t id = 1;
    for (int k = 0; k < kCategories; ++k) {
        std::vector<Skin> skins;
        // The id runs on across categories, from 1 to 1020, so names never repeat and each skin's
        // picture name is its sprite's name plus ".png".
        for (int i = 0; i < kSkinsPerCategory; ++i, ++id) {
            std::string name = "skin_" + std::to_string(id);
            skins.push_back({id, "Skin " + std::to_string(id), base64, name + ".png"});
            // Cells of 128 pixels fill the 2048-pixel page 16 by 16: id 35 lands at x = 3 * 128 =
            // 384, y = 2 * 128 = 256. After 256 ids the cells repeat, so sprites differ in name
            // but may share a rectangle.
            auto sprite = Sprite::Create(
                page, {float((id % 16) * 128), float((id / 16 % 16) * 128), 128, 128}, {0.5f, 0.5f});
            sprite->SetName(name);
            c.sprites.push_back(sprite);
        }
        c.categories.push_back(MakeSkinArray(std::move(skins)));
    }
    return c;
}

void BM_MenuFrameWhileCarouselScrolls(benchmark::State& state) {
    Debug::SetEcho(false);
    // The library may call this function several times while it settles the iteration count; the
    // static catalogue is built only on the first call.
    static const Catalogue catalogue = MakeCatalogue();
    player::HeadlessPlayer player;
    EventSystem::Install(player.engine());
    // Declared outside the scene builder, which fills it by reference, because the timed loop
    // still needs the carousel after loading.
    scenes::MenuParts parts;
    player.engine().RegisterScene("Menu", [&] {
        for (const char* name : {"Services"})
            DontDestroyOnLoad(GameObject::Create(name));
        GameObject* services = FindObjectByPath("Services");
        services->AddComponent<PreviewScreenManager>();
        services->AddComponent<SkinSelector>();
        services->AddComponent<AnalyticsEventSender>();
        parts = scenes::menu::BuildMenuSkeleton();
        GameObject::Create("PreviewContainer")->AddComponent<PreviewContainer>()->_spretes =
            catalogue.sprites;
        // A leading row with no title and no skins comes before the 30 categories, which makes 31
        // rows.
        std::vector<CategroiresItemData> rows{{"", nullptr, true}};
        for (int k = 0; k < kCategories; ++k)
            rows.push_back({"category " + std::to_string(k), catalogue.categories[k], false});
        parts.carousel->UpdateData(rows);
        scenes::menu::AddScreenManager(parts);
    });
    player.engine().LoadScene("Menu");
    // Frames run before the timing starts, so building the scene and its first layout stay out of
    // the figure.
    player.Frames(3);

    Scroller& scroller = *parts.carousel->scroller();
    const float top = scroller.rangeMin(), bottom = scroller.rangeMax();
    float position = top;
    for (auto _ : state) {
        // About a third of a row per frame: rows keep scrolling in and out.
        position += 0.35f;
        // Going back to the top keeps the position within the scroller's range however many
        // iterations run.
        if (position > bottom) position = top;
        scroller.SetPosition(position);
        player.Frame();
        // Cleared in each iteration, so that logged lines do not pile up over a long run.
        Debug::ClearLines();
    }
    state.counters["rows"] = parts.carousel->DataCount();
    state.counters["pool"] = parts.carousel->PoolSize();
}

} // namespace

BENCHMARK(BM_MenuFrameWhileCarouselScrolls)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
