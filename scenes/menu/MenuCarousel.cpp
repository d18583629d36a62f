// The carousel of the "all skins" panel: the banner row, a row per category with its strip of
// skin cells, and the strip's item.
#include "catalogue/PreviewFromJson.h"
#include "menu/CategoriesScrollView.h"
#include "menu/CategoryCell.h"
#include "menu/SecondScrollRect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scroller.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

namespace {

// The cards of both row forms leave this much free above and below, so in a row of 520 units a
// card is 520 - 2 * 12 = 496 high. The offsets inside the banner and the category card are
// measured against that height.
constexpr float kRowInset = 12;
// Distance from the top of a category card to its strip. The title ends at 18 + 96 = 114 and the
// "All" button at 22 + 88 = 110, so 128 clears both. With 16 units left below, the strip is 496 -
// 128 - 16 = 352 high.
constexpr float kStripTop = 128;
// Height of a strip item's picture. It starts 8 units down and ends at 240, while the 62-unit
// title, 10 above the bottom of a 352-unit tile, starts at 280. A larger picture or a lower strip
// eats into those 40 units.
constexpr float kItemPicture = 232;

// A transparent graphic that catches drags anywhere on a list.
void CatchPointer(GameObject* g) {
    // The pointer can only hit a graphic. Without this one, a drag that begins in the gap between
    // two items would land on nothing and the list would not move.
    auto* hit = g->AddComponent<Image>();
    hit->SetColor(style::Clear);
}

// A block of grass, as the game draws it: a green top over dirt with a few darker specks.
void AddGrassBlock(Transform* parent, int index, float x, float size) {
    // Positions and sizes of the parts are fractions of the block's size, measured from its own
    // corners, so another size keeps the look. The name counts from 1 although the index starts at
    // 0.
    Image* dirt = kit::MakePanel("Block" + std::to_string(index + 1), parent, style::Rgb(0x8B5E34), 0);
    kit::At(dirt->rectTransform(), {0, 0}, {x, 24}, {size, size}, {0, 0});
    Image* grass = kit::MakePanel("Grass", dirt->transform(), style::Accent, 0);
    kit::Top(grass->rectTransform(), size * 0.28f);
    // Lower left corners of the specks, as fractions of the block. The highest reaches 0.52 + 0.14
    // = 0.66, which stays under the grass, whose lower edge is at 1 - 0.28 = 0.72.
    const float specks[][2] = {{0.18f, 0.30f}, {0.62f, 0.18f}, {0.40f, 0.52f}, {0.78f, 0.46f}};
    for (int k = 0; k < 2; ++k) {
        // Neighbouring blocks start one entry further on, so their specks differ: block 0 takes
        // entries 0 and 1, block 3 takes 3 and wraps round to 0. The pattern repeats after four
        // blocks.
        const float* s = specks[(index + k) % 4];
        Image* speck = kit::MakePanel("Speck", dirt->transform(), style::Rgb(0x6B4423), 0);
        kit::At(speck->rectTransform(), {0, 0}, {s[0] * size, s[1] * size}, {size * 0.14f, size * 0.14f},
                {0, 0});
    }
    Image* tuft = kit::MakePanel("Tuft", dirt->transform(), style::AccentDark, 0);
    // The tuft hangs from the lower edge of the grass and alternates sides: for a 72-unit block it
    // starts at 14.4 on even blocks and at 40.32 on odd ones.
    kit::At(tuft->rectTransform(), {0, 1}, {size * (index % 2 ? 0.56f : 0.2f), -size * 0.28f},
            {size * 0.16f, size * 0.12f}, {0, 1});
}

} // namespace

// Fills the whole row and lays its card out by fixed offsets from the corners, with nothing that
// reflows. From the top come the title (36 to 146), the tagline (150 to 300) and the chip (306 to
// 366); the blocks stand on the bottom and reach up to 400 of the card's 496 units. A change to
// one height has to be carried through to the parts below it.
GameObject* BuildBanner(Transform* row) {
    GameObject* banner = kit::MakeRect("Banner", row);
    kit::Fill(banner->rectTransform());
    Image* card = kit::MakePanel("Card", banner->transform(), style::Rgb(0x3E3566), style::Radius);
    kit::Fill(card->rectTransform(), style::Margin, style::Margin, kRowInset, kRowInset);

    Image* mascot = kit::MakeIcon("Mascot", card->transform(), kit::Icon::Disc, style::Accent);
    // The disc takes 56 + 220 = 276 units from the right edge. The title and the tagline start at
    // 48 and are 360 narrower than the card, so they stop 312 short of that edge and never run
    // under it.
    kit::At(mascot->rectTransform(), {1, 1}, {-56, -44}, {220, 220}, {1, 1});
    Image* person = kit::MakeIcon("Icon", mascot->transform(), kit::Icon::Person, style::Text);
    kit::Fill(person->rectTransform(), 44, 44, 44, 44);
    Image* star = kit::MakeIcon("Star", card->transform(), kit::Icon::Star, style::Gold);
    kit::At(star->rectTransform(), {1, 1}, {-40, -30}, {76, 76}, {1, 1});

    Text* title = kit::MakeText("Title", card->transform(), "", 80, style::Text);
    title->SetBold(true);
    kit::Place(title->rectTransform(), {0, 1}, {1, 1}, {0, 1}, {48, -36}, {-360, 110});
    Localize(title, "MenuBannerTitle");
    Text* tagline =
        kit::MakeText("Tagline", card->transform(), "", 38, style::TextMuted, TextAnchor::UpperLeft);
    kit::Place(tagline->rectTransform(), {0, 1}, {1, 1}, {0, 1}, {48, -150}, {-360, 150});
    Localize(tagline, "MenuBannerTagline");
    Image* chip = kit::MakePanel("Chip", card->transform(), style::Gold, 30);
    kit::At(chip->rectTransform(), {0, 1}, {48, -306}, {300, 60}, {0, 1});
    Text* chipLabel = kit::MakeText("Label", chip->transform(), "", style::CaptionSize, style::Background,
                                    TextAnchor::MiddleCenter);
    chipLabel->SetBold(true);
    kit::Fill(chipLabel->rectTransform(), 16, 16, 0, 0);
    Localize(chipLabel, "MenuBannerChip");

    GameObject* ground = kit::MakeRect("Ground", card->transform());
    kit::Fill(ground->rectTransform());
    constexpr float kBlock = 72, kGap = 8;
    // Blocks start every 72 + 8 = 80 units from 32 on, so the twelfth starts at 912 and ends at
    // 984. The count is fixed and does not follow the width of the card.
    for (int i = 0; i < 12; ++i)
        AddGrassBlock(ground->transform(), i, 32 + static_cast<float>(i) * (kBlock + kGap), kBlock);
    return banner;
}

// The strip's list calls this as its item template. The tile has a fixed width but stretches to
// the height of its parent, and starts without picture or title; the PreviewFromJson on it gets
// both parts through its fields. The click listener is bound to that component and not to a
// particular skin, so it stays valid when the list reuses the tile.
GameObject* BuildStripItem(Transform* parent) {
    Image* tile = kit::MakePanel("Skin", parent, style::SurfaceRaised, 22);
    kit::Place(tile->rectTransform(), {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {CategoryCell::kItemWidth, 0});
    auto* button = tile->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(tile);
    auto* cell = tile->gameObject()->AddComponent<PreviewFromJson>();

    GameObject* pictureObject = kit::MakeRect("Picture", tile->transform());
    // The strip gives the thumbnail its own width; the height is the tile's.
    kit::At(pictureObject->rectTransform(), {0.5f, 1}, {0, -8}, {CategoryCell::kItemWidth, kItemPicture},
            {0.5f, 1});
    auto* picture = pictureObject->AddComponent<Image>();
    picture->SetPreserveAspect(true);
    // The picture lets pointer hits through to the tile behind it, which is the button's target
    // graphic.
    picture->SetRaycastTarget(false);

    Text* title =
        kit::MakeText("Title", tile->transform(), "", 22, style::TextMuted, TextAnchor::UpperCenter);
    kit::Place(title->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-4, 62});

    cell->_image = picture;
    cell->_text = title;
    button->onClick.AddListener(SKINSHELF_CALL(PreviewFromJson, Select, cell));
    return tile->gameObject();
}

// The carousel has a single row template, so each row carries both forms, the banner and the
// category card, one over the other. Nothing is hidden here: the CategoryCell receives both and
// the row itself does not choose.
GameObject* BuildCarouselRow(Transform* parent) {
    GameObject* row = GameObject::CreateUI("Row", parent);
    kit::Place(row->rectTransform(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, kCarouselRowHeight});
    auto* cell = row->AddComponent<CategoryCell>();

    GameObject* banner = BuildBanner(row->transform());

    GameObject* category = kit::MakeRect("Category", row->transform());
    kit::Fill(category->rectTransform());
    Image* card = kit::MakePanel("Card", category->transform(), style::Surface, style::Radius);
    kit::Fill(card->rectTransform(), style::Margin, style::Margin, kRowInset, kRowInset);
    Text* title = kit::MakeText("Title", card->transform(), "", 46, style::Text);
    title->SetBold(true);
    // The title starts at 40 and is 330 narrower than the card, which leaves 290 units at the
    // right. The "All" button needs 24 + 240 = 264 of them.
    kit::Place(title->rectTransform(), {0, 1}, {1, 1}, {0, 1}, {40, -18}, {-330, 96});

    Button* all = kit::MakeButton("All", card->transform(), "", style::Accent);
    kit::At(all->rectTransform(), {1, 1}, {-24, -22}, {240, 88}, {1, 1});
    // The label is found by the name that MakeButton gives it, so the two have to agree.
    Text* allLabel = all->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    allLabel->SetFontSize(style::CaptionSize + 2);
    Localize(allLabel, "MenuCategoryAll");

    // The strip: a horizontal scroll rect that recycles its items and hands mostly vertical drags
    // to the carousel.
    GameObject* strip = kit::MakeRect("Strip", card->transform());
    kit::Fill(strip->rectTransform(), 12, 12, kStripTop, 16);
    CatchPointer(strip);
    auto* scroll = strip->AddComponent<ScrollRect>();
    GameObject* viewport = kit::MakeRect("Viewport", strip->transform());
    kit::Fill(viewport->rectTransform());
    viewport->AddComponent<RectMask2D>();
    GameObject* content = kit::MakeRect("Content", viewport->transform());
    // The content starts with no width and is pinned to the left edge, so it grows to the right as
    // it is widened. Its height follows the viewport, and the tiles take theirs from it.
    kit::Place(content->rectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    scroll->SetScrollSensitivity(style::WheelStep);
    scroll->SetWheelTakesEitherAxis(false);
    auto* list = strip->AddComponent<RecyclingList>();
    list->SetItemTemplate(BuildStripItem);
    list->SetSpacing(14);
    list->SetPadding(14, 14);
    // It shares the object with the ScrollRect and is added after it and the list, so those two
    // start first.
    strip->AddComponent<SecondScrollRect>();

    // Unlike a strip item, the "All" button gets no listener here; the cell is handed the button
    // itself.
    cell->_button = all;
    cell->_categoryTitle = title;
    cell->Scroll = list;
    cell->_notBanner = {Ref<GameObject>(category)};
    cell->_banner = banner;
    return row;
}

// One object is the viewport, the mask and the scroller at once. It lies in the panel's body, so
// rows are clipped before they reach the header.
CategoriesScrollView* BuildCarousel(GameObject* allSkinsPanel) {
    GameObject* g = kit::MakeRect("Carousel", Body(allSkinsPanel)->transform());
    kit::Fill(g->rectTransform());
    // SecondScrollRect finds the carousel's scroller by this tag.
    g->SetTag(SecondScrollRect::kOuterTag);
    CatchPointer(g);
    g->AddComponent<RectMask2D>();
    auto* scroller = g->AddComponent<Scroller>();
    scroller->SetViewport(g->rectTransform());
    auto* carousel = g->AddComponent<CategoriesScrollView>();
    // The same constant sizes the rows in BuildCarouselRow. If the two differed, rows would
    // overlap or leave gaps.
    carousel->cellSize = kCarouselRowHeight;
    carousel->_rowTemplate = BuildCarouselRow;
    carousel->SetSnapAlignment(0);
    carousel->SetPaddingTop(style::Gap);
    carousel->SetPaddingBottom(style::Gap * 3);
    return carousel;
}

} // namespace scenes::menu
