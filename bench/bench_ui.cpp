// Cost of the interface per frame on a carousel like the menu's: 13 rows 600 units high, each with
// a strip of 40 pictures 150 wide, on a 540 x 960 screen scaled from 1080 x 1920.
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SnapScrollList.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// One carousel row's data: the number of pictures its strip is to hold.
struct RowItem {
    int skins;
};
struct RowContext {};

// Creates a UI object and places it in one call. `size` is a delta on the anchored span, so a zero
// along a stretched axis means as large as the parent.
GameObject* Rect(const char* name, Transform* parent, Vector2 min, Vector2 max, Vector2 pivot, Vector2 size) {
    auto* g = GameObject::CreateUI(name, parent);
    auto* rt = g->rectTransform();
    rt->SetAnchors(min, max);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    return g;
}

class RowCell : public SnapScrollCell<RowItem, RowContext> {
    SKINSHELF_COMPONENT(RowCell)
public:
    // Set by the carousel's cell template; UpdateContent uses it unchecked, so a row has to be
    // built there before it is filled.
    RecyclingList* strip = nullptr;
    void UpdateContent(const RowItem& item) override { strip->Initialize(item.skins); }
};

class Carousel : public SnapScrollList<RowItem, RowContext> {
    SKINSHELF_COMPONENT(Carousel)
public:
    // Returns a function that builds one empty row: a title above a masked, sideways-scrolling
    // strip. Content arrives later, through RowCell::UpdateContent.
    Template CellTemplate() const override {
        return [](Transform* parent) {
            auto* row = Rect("Row", parent, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 600});
            auto* cell = row->AddComponent<RowCell>();
            Rect("Title", row->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 80})
                ->AddComponent<Text>()
                ->SetText("Row");
            auto* view = Rect("Strip", row->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 480});
            view->AddComponent<Image>();
            view->AddComponent<RectMask2D>();
            auto* content = Rect("Content", view->transform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0});
            auto* scroll = view->AddComponent<ScrollRect>();
            scroll->SetContent(content->rectTransform());
            scroll->SetVertical(false);
            cell->strip = view->AddComponent<RecyclingList>();
            cell->strip->SetItemTemplate([](Transform* p) {
                auto* item = Rect("Item", p, {0, 0}, {0, 1}, {0, 0.5f}, {150, 0});
                item->AddComponent<Image>();
                Rect("Title", item->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 40})->AddComponent<Text>();
                return item;
            });
            // The same 150 as the item template's width; change both together.
            cell->strip->SetWidthHandler([](int) { return 150; });
            cell->strip->SetFillHandler([](int index, GameObject* item) {
                // Relies on the item's title being its first child and carrying a Text, as the
                // template above builds it. Another child added before it would break this lookup.
                item->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->SetText(
                    std::to_string(index));
            });
            return row;
        };
    }
    // Matches the 600 height given to the row in the template.
    float CellSize() const override { return 600; }
};

// The scene both benchmarks run on: 13 rows of 40 pictures under one canvas. The raw pointers
// refer to objects of this engine, so they are not to be used after the Menu is gone.
struct Menu {
    Engine engine;
    EventSystem* events;
    Carousel* carousel;
    Menu() {
        Debug::SetEcho(false);
        events = EventSystem::Install(engine);
        auto* root = GameObject::CreateUI("Canvas", nullptr);
        root->AddComponent<Canvas>();
        auto* view = Rect("Carousel", root->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        view->AddComponent<Image>();
        view->AddComponent<RectMask2D>();
        carousel = view->AddComponent<Carousel>();
        carousel->UpdateContents(std::vector<RowItem>(13, RowItem{40}));
        // Runs the first frame here, outside the timed loops.
        engine.Step(1.0 / 60);
    }
};

void BM_CarouselFrameWhileDragging(benchmark::State& state) {
    Menu menu;
    auto& input = menu.engine.input();
    input.FingerDown(0, {270, 300});
    // Lets the press be processed before timing, so each measured frame is one of an ongoing drag.
    menu.engine.Step(1.0 / 60);
    float y = 300;
    float step = 25;
    for (auto _ : state) {
        y += step;
        // Turns the finger round just past either limit: from 300 it climbs by 25 to 925, then
        // falls to 75 and climbs again. The next move is back within the limits, so the direction
        // does not flip twice.
        if (y > 900 || y < 100) step = -step;
        input.FingerMove(0, {270, y});
        menu.engine.Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(menu.carousel->PoolSize());
}
BENCHMARK(BM_CarouselFrameWhileDragging);

// Times the hit test alone, at one fixed point; no frame is stepped in the loop, so the scene
// stays as Menu left it.
void BM_RaycastAll(benchmark::State& state) {
    Menu menu;
    for (auto _ : state)
        benchmark::DoNotOptimize(menu.events->RaycastAll({200, 500}));
}
BENCHMARK(BM_RaycastAll);

} // namespace

BENCHMARK_MAIN();
