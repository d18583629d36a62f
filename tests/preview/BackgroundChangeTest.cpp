/*
 * Checks the backdrop switcher and the pictures it shows. The first test fills a BackgroundChange
 * with real backdrop sprites, plays strings of presses and compares index, picture and reported
 * events. The second needs no World and examines the sprites' pixels directly.
 */
#include "preview/BackgroundChange.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Image.h"
#include "scenes/backdrops/Backdrops.h"
#include "tests/preview/PreviewTestSupport.h"

#include <gtest/gtest.h>
#include <set>

using engine::GameObject;
using previewtest::World;

TEST(BackgroundChange, StepsBothWaysWrappingWithOneEventPerPress) {
    // With three backdrops "uuu" goes 1, 2 and wraps to 0, and the next 'd' wraps back to 2. With
    // a single backdrop each press lands on 0 again.
    struct Case {
        int backdrops;
        std::string presses; // 'u' up, 'd' down
        std::vector<int> shown;
    } cases[] = {
        {3, "uuudd", {1, 2, 0, 2, 1}},
        {3, "ddu", {2, 1, 2}},
        {1, "uddu", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.backdrops << " backdrops, presses " << c.presses);
        World w;
        w.AddSender();
        auto* image = GameObject::Create("Backdrop")->AddComponent<engine::Image>();
        auto* change = image->gameObject()->AddComponent<BackgroundChange>();
        change->_backgroundMaterial = image;
        for (int i = 0; i < c.backdrops; ++i)
            change->_backgroundChangeModels.push_back(scenes::BackdropSprites().at(i));
        w.Frame();
        EXPECT_EQ(image->sprite(), change->_backgroundChangeModels[0]) << "the first backdrop on every load";
        for (size_t i = 0; i < c.presses.size(); ++i) {
            c.presses[i] == 'u' ? change->UpBackGroundSwipe() : change->DownBackGroundSwipe();
            EXPECT_EQ(change->_nowBackground, c.shown[i]);
            EXPECT_EQ(image->sprite(), change->_backgroundChangeModels[c.shown[i]]);
        }
        // One event per press, even with a single backdrop, where the picture never changes.
        EXPECT_EQ(w.Events(), std::vector<std::string>(c.presses.size(), "Background change"));
    }
}

TEST(Backdrops, AreDistinctOpaquePicturesOfTheCanvasShape) {
    const auto& sprites = scenes::BackdropSprites();
    ASSERT_GE(sprites.size(), 4u);
    // Duplicates collapse in the set, so equal sizes at the end mean that no name repeats.
    std::set<std::string> names;
    for (const auto& s : sprites) {
        SCOPED_TRACE(s->name());
        names.insert(s->name());
        // The shape test is width : height = 9 : 16, cross-multiplied to stay in whole numbers.
        // Rows count from the bottom, so height - 1 is the sky.
        const auto& t = *s->texture();
        EXPECT_EQ(t.width() * 16, t.height() * 9);
        EXPECT_EQ(t.filterMode(), engine::FilterMode::Point);
        for (const auto& p : t.GetPixels32())
            ASSERT_EQ(p.a, 255);
        // A picture, not a flat fill: the sky differs from the ground.
        EXPECT_NE(t.GetPixel(t.width() / 2, t.height() - 1), t.GetPixel(t.width() / 2, 2));
    }
    EXPECT_EQ(names.size(), sprites.size());
}
