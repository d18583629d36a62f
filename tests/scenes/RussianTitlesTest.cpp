// The Russian titles of the catalogue through the real scenes: the carousel, the grid, the preview
// and the share text show them in Russian, `title` otherwise, and every key stays `title`.
#include "tests/support/WholeApp.h"

#include "app/LocalizationLanguage.h"
#include "catalogue/DisplayTitle.h"
#include "catalogue/PreviewFromJson.h"
#include "catalogue/SkinChangeInPreview.h"
#include "catalogue/SkinSelector.h"
#include "export/SkinShare.h"
#include "menu/CategoriesScrollView.h"
#include "menu/CategoryCell.h"
#include "menu/FullCategory.h"
#include "menu/PreviewScreenManager.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Application.h"
#include "platform/player/ScriptRunner.h"
#include "platform/records/JsonUtility.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::WholeApp;

namespace {

// The first category and its first skins in Russian; the third skin has no Russian title.
void Translate(AllSkins& catalogue) {
    // The title is stored in lower case, yet the row and the grid are expected to show "Пираты":
    // the first letter is raised for display, just as "category 1" is shown as "Category 1".
    catalogue.skins[0].title_ru = "пираты";
    catalogue.skins[0].skins[0].title_ru = "Пират";
    catalogue.skins[0].skins[1].title_ru = "Врач";
}

// The menu's texts and the share texts, as the app merges its fragments.
void WriteStrings(const std::filesystem::path& root) {
    // The fragments are joined into one list of units because the scenes are given a single
    // strings.json in their resource folder.
    LocalizationLanguage all;
    for (const char* fragment : {"menu.json", "catalogue.json", "titles.json"}) {
        auto part = JsonUtility::FromJson<LocalizationLanguage>(testsupport::ReadFile(
            std::filesystem::path(SKINSHELF_SOURCE_DIR) / "resources" / "strings" / fragment));
        all.localizationUnits.insert(all.localizationUnits.end(), part.localizationUnits.begin(),
                                     part.localizationUnits.end());
    }
    testsupport::WriteFile(root / "strings.json", JsonUtility::ToJson(all));
}

// Looks the component up again at each call and uses it at once, so it may be called only after
// the preview scene has loaded.
Text* PreviewTitle() {
    return FindObjectOfType<SkinChangeInPreview>()->_skinName.Get();
}

} // namespace

TEST(RussianTitles, ShowInRussianWhenTheLanguageIsRussianAndKeysStayEnglish) {
    struct Case {
        SystemLanguage language;
        const char *row, *firstCell, *grid, *preview, *next, *untranslated, *share;
    };
    // Both cases run on the same translated catalogue, so the English one proves that a Russian
    // title stays hidden in another language. The third skin has no Russian title and must read
    // "Skin 503" in both.
    const Case cases[] = {
        {SystemLanguage::Russian, "Пираты", "Пират", "Пираты", "Пират", "Врач", "Skin 503",
         "Посмотрите на скин «Пират» для Minecraft из Skinshelf!"},
        {SystemLanguage::English, "Category 1", "Skin 501", "Category 1", "Skin 501", "Skin 502", "Skin 503",
         "Look at the Minecraft skin “Skin 501” from Skinshelf!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        WholeApp world(2, 4, Translate);
        // The language and the strings have to be in place before the first scene runs, since the
        // menu's texts are checked as soon as it is up.
        world.engine().app().systemLanguage = c.language;
        WriteStrings(world.resources.Path());
        ASSERT_TRUE(world.RunUntilScene("Menu"));
        world.Frames(2);

        auto* carousel = FindObjectOfType<CategoriesScrollView>();
        ASSERT_NE(carousel, nullptr);
        // Item 0 is the banner, so the first category is item 1. Its title is the key and stays
        // "category 1" even while the row shows "Пираты".
        EXPECT_EQ(carousel->ItemsSource()[1].Tittle(), "category 1");
        CategoryCell* row = nullptr;
        for (auto* cell : carousel->Cells())
            if (cell->IsVisible() && cell->Index() == 1) row = dynamic_cast<CategoryCell*>(cell);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_categoryTitle->text(), c.row);
        EXPECT_EQ(row->categroy, "category 1");
        auto* cell = row->Scroll->ItemView(0)->GetComponent<PreviewFromJson>();
        EXPECT_EQ(cell->_text->text(), c.firstCell);

        player::ScriptRunner grid("press-action CategoryCell.OpenFullCategory\nframes 2\n", "grid");
        ASSERT_TRUE(world.player.Run(grid, 600)) << grid.Error();
        EXPECT_EQ(FullCategory::_instance->_categoryTitle->text(), c.grid);
        // More than one slot may hold the second skin, so each match must show the right title and
        // at least one match is required; without the count, a grid lacking that skin would pass.
        int shown = 0;
        for (auto* slot : FindObjectsOfType<PreviewFromJson>())
            if (slot->_skin.id == world.Catalogue().skins[0].skins[1].id) {
                EXPECT_EQ(slot->_text->text(), c.next);
                ++shown;
            }
        EXPECT_GE(shown, 1);

        // The number counts slots from one, so this opens the first skin, the one whose title is
        // checked next.
        player::ScriptRunner script(R"(
            press-first PreviewFromJson 1
            frames 2
            expect-scene SkinPreview
            frames 10
        )",
                                    "russian-titles");
        ASSERT_TRUE(world.player.Run(script, 2000)) << script.Error();
        // The remembered title is the one for display, unlike the key that finds the category.
        EXPECT_EQ(PreviewScreenManager::_instance->Title(), c.grid);
        // The browsing category was found by its English title.
        EXPECT_EQ(WholeApp::Ids(SkinSelector::_instance->_category),
                  WholeApp::Ids(world.Catalogue().skins[0].skins));
        EXPECT_EQ(PreviewTitle()->text(), c.preview);
        EXPECT_EQ(SkinShare::ShareText(), c.share);

        // The walk goes from the first skin to the second, the untranslated third and back to the
        // second, so a Russian title has to give way to the English fallback and then return.
        FindObjectOfType<SkinChangeInPreview>()->Next();
        EXPECT_EQ(PreviewTitle()->text(), c.next);
        FindObjectOfType<SkinChangeInPreview>()->Next();
        EXPECT_EQ(PreviewTitle()->text(), c.untranslated);
        FindObjectOfType<SkinChangeInPreview>()->Previous();
        EXPECT_EQ(PreviewTitle()->text(), c.next);
        // The shared file is named after the English title of the skin on display.
        EXPECT_EQ(SkinSelector::_instance->SelectedSkin().title, "Skin 502");
        // The file title ignores the language: in the Russian case the label reads "Врач" while
        // the file is still "Skin 502".
        EXPECT_EQ(SkinShare::SharedFileTitle(), "Skin 502");
    }
}
