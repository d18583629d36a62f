/*
 * Checks the holder that chooses a texture by id for the preview. A button's Input passes the id
 * to the SkinBase instance, which stores the chosen texture and opens the preview even when it has
 * nothing to show. The instance outlives the scene change, and a second one gives way to it.
 */
#include "catalogue/SkinBase.h"
#include "catalogue/InoutSkinButton.h"
#include "platform/assets/Texture2D.h"
#include "tests/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SkinBaseTest, SkinSetPicksTheEntryOrTheFirstAndAlwaysOpensThePreview) {
    auto a = std::make_shared<Texture2D>(64, 64), b = std::make_shared<Texture2D>(64, 64);
    struct Case {
        std::vector<SkinData> skins;
        int32_t id;
        std::shared_ptr<Texture2D> expected;
        bool noSkinsLogged;
    };
    // Id 2 occurs twice and the first entry, b, is taken. The unknown id 7 falls back to the first
    // entry, a. An empty list gives null and a log line.
    const Case cases[] = {
        {{{1, a}, {2, b}, {2, a}}, 2, b, false},
        {{{1, a}, {2, b}}, 7, a, false},
        {{}, 3, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        TestEngine t;
        t.engine.RegisterScene("SkinPreview", [] {});
        SkinBase* base = nullptr;
        InoutSkinButton* button = nullptr;
        t.Boot("Menu", [&] {
            base = GameObject::Create("SkinBase")->AddComponent<SkinBase>();
            base->_skins = c.skins;
            button = GameObject::Create("Button")->AddComponent<InoutSkinButton>();
        });
        Debug::ClearLines();
        button->Input(c.id);
        EXPECT_EQ(base->SelectedSkin(), c.expected);
        EXPECT_EQ(Debug::Contains("No skins in db"), c.noSkinsLogged);
        t.Frames(1);
        EXPECT_EQ(t.engine.ActiveScene().name, "SkinPreview");
        EXPECT_EQ(SkinBase::_instance.Get(), base); // it survives the scene change
    }
}

TEST(SkinBaseTest, ASecondBaseRemovesItself) {
    TestEngine t;
    SkinBase* first = nullptr;
    t.Boot("Boot", [&] { first = GameObject::Create("SkinBase")->AddComponent<SkinBase>(); });
    GameObject::Create("Another")->AddComponent<SkinBase>();
    // The surplus component is gone only after a frame has passed, so the count is taken after it.
    t.Frames(1);
    EXPECT_EQ(SkinBase::_instance.Get(), first);
    EXPECT_EQ(FindObjectsOfType<SkinBase>().size(), 1u);
}

} // namespace
