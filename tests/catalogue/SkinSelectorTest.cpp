/*
 * Tests the holder of the skin on display and the preview's label and buttons that step through
 * its category. Selecting stores a copy of the skin with its texture, looks up its position in the
 * category and asks for the preview scene, which is active after the next frame. Stepping then
 * moves the position and decodes the neighbour's picture. The fixture's "SkinPreview" scene is
 * empty, so the second group of tests builds the label and button objects itself once that scene
 * is open.
 */
#include "catalogue/SkinSelector.h"
#include "catalogue/SetSkinToModel.h"
#include "catalogue/SkinChangeInPreview.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <optional>
#include <stdexcept>

using namespace engine;

namespace {

struct SkinSelectorTest : CatalogueFixture {
    // Position, id, title and shade all differ, so a mix-up shows: the skin at position 2 has id
    // 12, title "Skin 2" and shade 60. The shade has to fit a byte, which holds up to 12 skins (20
    // * 12 = 240).
    std::vector<Skin> Category(int count) {
        std::vector<Skin> skins;
        for (int i = 0; i < count; ++i)
            skins.push_back(
                MakeSkin(10 + i, "Skin " + std::to_string(i), static_cast<uint8_t>(20 * (i + 1))));
        return skins;
    }
    // A new object on each call, so comparing pointers tells whether the holder kept or replaced
    // its texture.
    std::shared_ptr<Texture2D> Texture() { return std::make_shared<Texture2D>(64, 64); }
};

TEST_F(SkinSelectorTest, SelectKeepsACopyFindsTheFirstPositionReportsAndOpensThePreview) {
    std::vector<Skin> category = Category(3);
    category.push_back(category[1]); // the same id twice: the first place counts
    selector->SetCategory(category);
    // Opened before the selection so that the preview manager has a particular screen to remember;
    // it is checked below as Favorites.
    screens->OpenFavorites();
    auto texture = Texture();
    // A separate copy whose title is changed after Select, to show that the holder does not keep
    // the caller's pointer.
    Skin opened = category[1];

    selector->Select(texture, &opened);
    opened.title = "changed by the caller";

    EXPECT_EQ(selector->nowSkin, 1);
    EXPECT_EQ(selector->SelectedSkinImage(), texture);
    EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    EXPECT_EQ(selector->SelectedSkin().title, "Skin 1");
    EXPECT_EQ(analytics.Reported(), std::vector<std::string>{"Open skin screen"});
    EXPECT_EQ(PreviewScreenManager::_instance->ScreenType(), ScreenType::Favorites);
    t.Frames(1);
    EXPECT_EQ(ActiveScene(), "SkinPreview");
    // The holder survives the scene change with its state.
    ASSERT_TRUE(SkinSelector::_instance);
    EXPECT_EQ(SkinSelector::_instance->nowSkin, 1);
}

TEST_F(SkinSelectorTest, ASkinOutsideTheCategoryAndAnOwnSkinAreNotInIt) {
    selector->SetCategory(Category(3));
    Skin outside = MakeSkin(99, "Outside");
    // Id 99 is not among 10 to 12, so the position is -1, yet the record is still kept.
    selector->Select(Texture(), &outside);
    EXPECT_EQ(selector->nowSkin, -1);
    EXPECT_EQ(selector->SelectedSkin().id, 99);

    // An own skin has no record: the id becomes -1 and the title of the skin opened before stays.
    selector->Select(Texture(), nullptr);
    EXPECT_EQ(selector->nowSkin, -1);
    EXPECT_EQ(selector->SelectedSkin().id, -1);
    EXPECT_EQ(selector->SelectedSkin().title, "Outside");
    // The -1 was written to the holder's copy, not through the pointer passed earlier.
    EXPECT_EQ(outside.id, 99);
}

TEST_F(SkinSelectorTest, NextAndPreviousWrapAndDecodeTheSkinSteppedTo) {
    struct Case {
        int size, start;
        bool next;
        int expected;
    };
    // Besides plain steps and wraps, a category of one steps onto itself, and -1 (a skin outside
    // the category) goes to the first or the last place. Previous from -1 needs care: wrapping -1
    // - 1 = -2 by adding the size 3 would give 1, but 2 is expected.
    const Case cases[] = {
        {3, 2, true, 0},  {3, 0, false, 2}, {3, 1, true, 2},   {1, 0, true, 0},
        {1, 0, false, 0}, {3, -1, true, 0}, {3, -1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + ", from " + std::to_string(c.start) +
                     (c.next ? ", next" : ", previous"));
        std::vector<Skin> category = Category(c.size);
        selector->SetCategory(category);
        Skin opened = MakeSkin(7, "Opened from the menu");
        selector->Select(Texture(), &opened);
        // Id 7 is not in the category, so Select left -1 here; the start is set by hand to reach
        // every row of the table.
        selector->nowSkin = c.start;
        auto before = selector->SelectedSkinImage();

        std::string title = c.next ? selector->NextSkin() : selector->PreviousSkin();

        EXPECT_EQ(selector->nowSkin, c.expected);
        EXPECT_EQ(title, category[c.expected].title);
        // Holds for the category of one as well: stepping onto the same skin still decodes a new
        // texture.
        ASSERT_NE(selector->SelectedSkinImage(), before);
        // PNG is lossless, so the shade comes back exactly: position 2 gives 20 * 3 = 60.
        EXPECT_EQ(ShadeOf(*selector->SelectedSkinImage()), 20 * (c.expected + 1));
        EXPECT_EQ(selector->SelectedSkinImage()->filterMode(), FilterMode::Point);
        // The record is the holder's own copy of the skin stepped to: what the star, the share and
        // the name tag act on is the skin on display.
        EXPECT_EQ(selector->SelectedSkin().id, category[c.expected].id);
        EXPECT_EQ(selector->SelectedSkin().title, category[c.expected].title);
        selector->_category[c.expected].title = "changed in the category";
        EXPECT_EQ(selector->SelectedSkin().title, category[c.expected].title);
    }
}

TEST_F(SkinSelectorTest, AStepToABrokenSkinMovesThePositionButKeepsTheTexture) {
    std::vector<Skin> category = Category(3);
    // A space and "!" are outside the Base64 alphabet, so decoding this skin fails.
    category[1].skin_base64 = "not base64!";
    selector->SetCategory(category);
    selector->Select(Texture(), &category[0]);
    auto before = selector->SelectedSkinImage();

    EXPECT_THROW(selector->NextSkin(), FormatError);
    // The position moves even though the step threw, so another step forward goes on to position 2
    // instead of meeting the same broken skin again.
    EXPECT_EQ(selector->nowSkin, 1);
    EXPECT_EQ(selector->SelectedSkinImage(), before);
    // The record stays with the texture: the skin still on display.
    EXPECT_EQ(selector->SelectedSkin().id, category[0].id);
    EXPECT_EQ(selector->ShownTitle(), "Skin 0");
}

// No category is set here. Both steps must throw and leave the position at its starting 0.
TEST_F(SkinSelectorTest, AnEmptyCategoryCannotBeStepped) {
    EXPECT_THROW(selector->NextSkin(), std::out_of_range);
    EXPECT_THROW(selector->PreviousSkin(), std::out_of_range);
    EXPECT_EQ(selector->nowSkin, 0);
}

TEST_F(SkinSelectorTest, ASecondHolderRemovesItself) {
    selector->SetCategory(Category(2));
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<SkinSelector>();
    // A frame is run first so that the second holder's removal is done before the holders are
    // counted. The first one must stay the instance and keep its category.
    t.Frames(1);
    EXPECT_EQ(SkinSelector::_instance.Get(), selector);
    EXPECT_EQ(FindObjectsOfType<SkinSelector>().size(), 1u);
    EXPECT_EQ(selector->_category.size(), 2u);
}

// The preview's name label and next/previous buttons.
struct SkinChangeInPreviewTest : SkinSelectorTest {
    // Null until Open or OpenOwn has built the preview.
    SkinChangeInPreview* change = nullptr;
    // Null stands for an own skin opened without a name.
    void Open(const Skin* skin) {
        selector->Select(Texture(), skin);
        BuildPreview();
    }
    void OpenOwn(int32_t id, const std::string& name) {
        selector->SelectOwn(Texture(), id, name);
        BuildPreview();
    }
    // The frame comes first: it completes the scene change asked for by the selection, so the
    // objects are created in the preview scene and not in the menu being left. Tests run another
    // frame before they read the label.
    void BuildPreview() {
        t.Frames(1);
        Engine::BuildScope scope;
        change = GameObject::Create("SkinChange")->AddComponent<SkinChangeInPreview>();
        change->_changeUI = GameObject::Create("ChangeUI");
        change->_skinName = GameObject::CreateUI("Name", nullptr)->AddComponent<Text>();
    }
};

TEST_F(SkinChangeInPreviewTest, ShowsTheNameAndStepsWithAnEventEach) {
    std::vector<Skin> category = Category(3);
    // Four characters are a full Base64 group, so the length is right and only the characters are
    // wrong. Position 2 is the neighbour reached by stepping back from 0.
    category[2].skin_base64 = "@@@@";
    selector->SetCategory(category);
    Open(&category[0]);
    std::vector<int64_t> shown;
    // Set before the first frame, yet the list checked at the end holds only the two steps:
    // showing the opened skin does not call it.
    change->_skinShown = [&](const Skin& skin) { shown.push_back(skin.id); };
    t.Frames(1);
    EXPECT_EQ(change->_skinName->text(), "Skin 0");
    EXPECT_TRUE(change->_changeUI->activeSelf());
    // Drops what opening the skin reported, leaving only the events of the steps.
    analytics.ClearReported();

    change->Next();
    EXPECT_EQ(change->_skinName->text(), "Skin 1");
    change->Previous();
    EXPECT_EQ(change->_skinName->text(), "Skin 0");
    EXPECT_EQ(analytics.Reported(), (std::vector<std::string>{"Skin change", "Skin change"}));
    // A broken neighbour: the label keeps the name on display, and nothing is told of a change.
    EXPECT_THROW(change->Previous(), FormatError);
    EXPECT_EQ(change->_skinName->text(), "Skin 0");
    // Ids 11 and 10, one for each step that succeeded; the failed one adds nothing.
    EXPECT_EQ(shown, (std::vector<int64_t>{category[1].id, category[0].id}));
}

TEST_F(SkinChangeInPreviewTest, AnOwnSkinShowsItsOwnNameAndNoButtons) {
    struct Case {
        const char* what;
        std::optional<std::string> name; // none: opened through Select without a name
        std::string label;
    };
    // An empty name and no name are different cases: the first falls back to "my-skin-" and the
    // id, the second leaves the label empty.
    const Case cases[] = {
        {"named", std::string("Road two"), "Road two"},
        {"unnamed", std::string(), "my-skin-7"},
        {"no name given", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selector->SetCategory(Category(2));
        // The case before ended in the preview, so each one starts again from a new menu. The
        // holder lives on across these scenes.
        LoadMenu();
        Skin before = MakeSkin(11, "Cowgirl");
        // Puts a catalogue title into the record first, so that a title carried over to the own
        // skin would be seen. Id 11 is also in the category, at position 1.
        selector->Select(Texture(), &before);
        if (c.name)
            OpenOwn(7, *c.name);
        else
            Open(nullptr);
        t.Frames(1);
        EXPECT_FALSE(change->_changeUI->activeSelf());
        // Never the title of the catalogue skin opened before.
        EXPECT_EQ(change->_skinName->text(), c.label);
        EXPECT_EQ(selector->ShownTitle(), c.label);
        EXPECT_EQ(selector->SelectedSkin().id, -1);
        EXPECT_EQ(before.id, 11);
    }
}

} // namespace
