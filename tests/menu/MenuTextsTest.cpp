#include "tests/menu/MenuWorld.h"

#include "app/LocalizationLanguage.h"
#include "app/LocalizationUnit.h"
#include "platform/records/JsonUtility.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

// Every label of the menu's own pieces has its text in both languages in the menu's strings (the
// search's in its own fragment, which also holds texts that code fills in).
TEST(MenuTexts, EveryLabelKeyHasARussianAndAnEnglishText) {
    auto read = [](const char* name) {
        return engine::JsonUtility::FromJson<LocalizationLanguage>(
            testsupport::ReadFile(std::filesystem::path(SKINSHELF_SOURCE_DIR) / "resources/strings" / name));
    };
    auto table = read("menu.json");
    auto search = read("search.json");
    menutest::MenuWorld world;
    world.LoadMenu();
    world.Carousel().UpdateData({{"", nullptr, true}, {"one", menutest::MakeSkins(2), false}});
    std::set<std::string> keys;
    for (auto* root : {world.parts.canvas, world.parts.overlayCanvas})
        for (auto* unit : root->GetComponentsInChildren<LocalizationUnit>(true))
            keys.insert(unit->_key);
    // The panels, the side menu, the FAQ, the about page and the carousel's banner and row.
    EXPECT_GE(keys.size(), 30u);
    for (const std::string& key : keys) {
        const LocalizationUnitModel* unit = table.GetUnit(key);
        if (!unit) unit = search.GetUnit(key);
        ASSERT_NE(unit, nullptr) << key;
        EXPECT_FALSE(unit->valueRU.empty()) << key;
        EXPECT_FALSE(unit->valueEn.empty()) << key;
    }
    // And nothing in the table that no label uses.
    for (const auto& unit : table.localizationUnits)
        EXPECT_TRUE(keys.count(unit.key)) << unit.key;
}
