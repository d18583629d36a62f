/*
 * Opens the FAQ panel of a newly built menu and works its entries in two ways: by calling Interact
 * directly and by pressing the header button wired to it. Both tests run a frame after OpenFAQ
 * before looking entries up.
 */
#include "tests/menu/MenuWorld.h"

#include "menu/FaqButton.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(FaqButton, EachPressFlipsTheAnswerAndTheArrow) {
    menutest::MenuWorld world;
    world.LoadMenu();
    world.Manager().OpenFAQ();
    world.Frames(1);
    std::vector<FaqButton*> entries = world.parts.faq->GetComponentsInChildren<FaqButton>();
    ASSERT_GE(entries.size(), 3u);
    // The second entry is pressed, so that the first can show at the end that it stayed closed
    // while its neighbour is open.
    FaqButton& entry = *entries[1];
    ASSERT_FALSE(entry._faqContainer->activeSelf());

    struct Step {
        bool open;
        Vector3 arrow;
    };
    // The arrow turns by the sign of its y scale: -0.6 when open, 0.6 when closed. The third press
    // proves an entry can be reopened.
    const Step steps[] = {{true, {0.6f, -0.6f, 1}}, {false, {0.6f, 0.6f, 1}}, {true, {0.6f, -0.6f, 1}}};
    for (const Step& step : steps) {
        entry.Interact();
        EXPECT_EQ(entry.IsOpened(), step.open);
        EXPECT_EQ(entry._faqContainer->activeSelf(), step.open);
        EXPECT_EQ(entry._arrow->localScale(), step.arrow);
    }
    // Entries are independent.
    EXPECT_FALSE(entries[0]->_faqContainer->activeSelf());
}

TEST(FaqButton, AnOpenedEntryGrowsByItsAnswer) {
    menutest::MenuWorld world;
    world.LoadMenu();
    world.Manager().OpenFAQ();
    world.Frames(1);
    FaqButton& entry = *world.parts.faq->GetComponentInChildren<FaqButton>();
    // Has to be read before the press, while the answer adds no height.
    float closed = entry.rectTransform()->Size().y;
    // The entry's header button is what a tap presses.
    auto* header = entry.transform()->Find("Question")->gameObject()->GetComponent<Button>();
    ASSERT_TRUE(header->onClick.Calls("FaqButton.Interact"));
    header->Press();
    world.Frames(1);
    EXPECT_FLOAT_EQ(entry.rectTransform()->Size().y, closed + entry._faqContainer->rectTransform()->Size().y);
}
