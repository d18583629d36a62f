// The grid panel: one category in rows of three skin cells under a header with its title.
#include "catalogue/PreviewFromJson.h"
#include "menu/FullCategory.h"
#include "menu/FullCategoryCell.h"
#include "menu/FullCategoryScrollView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Scroller.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

namespace {

// Builds one tile that takes its share of the row's width: with three columns, column 1 spans 1/3
// to 2/3. The casts matter, since integer division would give 0. The centred pivot with a width of
// minus one gap trims half a gap from each side, so neighbouring tiles stand a full gap apart.
GameObject* BuildGridSlot(Transform* parent, int column) {
    Image* tile = kit::MakePanel("Slot" + std::to_string(column + 1), parent, style::Surface, style::Radius);
    float from = static_cast<float>(column) / float(FullCategory::kRowLength),
          to = static_cast<float>(column + 1) / float(FullCategory::kRowLength);
    kit::Place(tile->rectTransform(), {from, 0}, {to, 1}, {0.5f, 0.5f}, {0, 0}, {-style::Gap, 0});
    auto* button = tile->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(tile);
    auto* cell = tile->gameObject()->AddComponent<PreviewFromJson>();

    GameObject* pictureObject = kit::MakeRect("Picture", tile->transform());
    // A tile is 420 - 2 * 12 = 396 high. The picture covers 16 to 300 from the top and the title
    // 304 to 384, so only 4 units lie between them.
    kit::Place(pictureObject->rectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -16}, {-32, 284});
    auto* picture = pictureObject->AddComponent<Image>();
    picture->SetPreserveAspect(true);
    picture->SetRaycastTarget(false);

    Text* title = kit::MakeText("Title", tile->transform(), "", 30, style::Text, TextAnchor::MiddleCenter);
    kit::Place(title->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-24, 80});

    cell->_image = picture;
    cell->_text = title;
    button->onClick.AddListener(SKINSHELF_CALL(PreviewFromJson, Select, cell));
    return tile->gameObject();
}

} // namespace

GameObject* BuildGridRow(Transform* parent) {
    GameObject* row = GameObject::CreateUI("Row", parent);
    kit::Place(row->rectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, kGridRowHeight});
    auto* cell = row->AddComponent<FullCategoryCell>();
    GameObject* slots = kit::MakeRect("Slots", row->transform());
    // Each tile already gives up half a gap at its sides. Taking that half off the margin here
    // puts the outer tiles exactly one margin from the row's edges.
    kit::Fill(slots->rectTransform(), style::Margin - style::Gap / 2, style::Margin - style::Gap / 2, 12, 12);
    // Slots are added from left to right, so an index in _skins is also the column.
    for (int column = 0; column < FullCategory::kRowLength; ++column)
        cell->_skins.emplace_back(BuildGridSlot(slots->transform(), column));
    return row;
}

FullCategory* BuildGrid(GameObject* gridPanel) {
    GameObject* g = kit::MakeRect("Grid", Body(gridPanel)->transform());
    kit::Fill(g->rectTransform());
    // Transparent, and there only to be hit, so drags that begin between tiles still reach the
    // scroller.
    auto* hit = g->AddComponent<Image>();
    hit->SetColor(style::Clear);
    g->AddComponent<RectMask2D>();
    auto* scroller = g->AddComponent<Scroller>();
    scroller->SetViewport(g->rectTransform());
    auto* grid = g->AddComponent<FullCategoryScrollView>();
    // Has to equal the height BuildGridRow gives a row, hence the shared constant.
    grid->cellSize = kGridRowHeight;
    grid->_rowTemplate = BuildGridRow;
    grid->SetSnapAlignment(0);
    grid->SetPaddingTop(style::Gap);
    grid->SetPaddingBottom(style::Gap * 3);

    // This component sits on the panel itself, while the list it drives is a child in the body.
    auto* fullCategory = gridPanel->AddComponent<FullCategory>();
    fullCategory->_fullCategoryScrollView = grid;
    // The title belongs to the header that the panel was made with, so the panel must have its
    // header before this call.
    fullCategory->_categoryTitle =
        Header(gridPanel)->transform()->Find("Title")->gameObject()->GetComponent<Text>();
    return fullCategory;
}

} // namespace scenes::menu
