/*
 * Checks how the selected skin gets onto the character in the preview. SetSkinToModel looks for
 * the object tagged "Player" frame by frame, since it may appear later than the setter, and
 * textures its active renderers once. After that, a step in SkinSelector brings the new texture
 * over through TryUpdate. OpenPreview must run first, because the setter takes the texture from
 * the selector.
 */
#include "catalogue/SetSkinToModel.h"
#include "platform/scene3d/MeshRenderer.h"
#include "tests/catalogue/CatalogueFixture.h"

using namespace engine;

namespace {

// A stand-in character: tagged "Player", renderers on it and on its children, one child inactive.
struct TestPlayer {
    GameObject* root;
    std::vector<MeshRenderer*> active;
    MeshRenderer* hidden;

    // The hat sits two levels below the root, so the search for renderers has to go deeper than
    // direct children.
    TestPlayer() {
        root = GameObject::Create("Player");
        root->SetTag("Player");
        active.push_back(root->AddComponent<MeshRenderer>());
        GameObject* head = GameObject::Create("Head", root->transform());
        active.push_back(head->AddComponent<MeshRenderer>());
        active.push_back(GameObject::Create("Hat", head->transform())->AddComponent<MeshRenderer>());
        GameObject* spare = GameObject::Create("Spare", root->transform());
        hidden = spare->AddComponent<MeshRenderer>();
        spare->SetActive(false);
    }
};

struct SetSkinToModelTest : CatalogueFixture {
    std::shared_ptr<Texture2D> skin = std::make_shared<Texture2D>(64, 64);
    SetSkinToModel* setter = nullptr;

    void OpenPreview() {
        // Going back to the menu drops the player of the round before; otherwise the new setter
        // would find that one during the late frames.
        LoadMenu();
        std::vector<Skin> category = {MakeSkin(1, "Opened", 40), MakeSkin(2, "Next", 80)};
        selector->SetCategory(category);
        selector->Select(skin, &category[0]);
        // The scene change takes effect in this frame. A setter created before it would belong to
        // the menu and vanish with it.
        t.Frames(1);
        setter = GameObject::Create("SetSkinToModel")->AddComponent<SetSkinToModel>();
    }
};

TEST_F(SetSkinToModelTest, TexturesEveryActiveRendererInTheFirstFrameThePlayerExists) {
    // With 0 the player is there for the setter's first frame; with 4 several searches find
    // nothing first and must be repeated.
    for (int lateFrames : {0, 4}) {
        SCOPED_TRACE(std::to_string(lateFrames) + " frames late");
        OpenPreview();
        t.Frames(lateFrames);
        EXPECT_FALSE(setter->_player);
        TestPlayer player;
        t.Frames(1);
        EXPECT_EQ(setter->_player.Get(), player.root);
        // The holder's texture object itself, not a copy.
        for (MeshRenderer* r : player.active)
            EXPECT_EQ(r->material()->mainTexture().get(), skin.get());
        EXPECT_EQ(player.hidden->material()->mainTexture(), nullptr);

        // Applied once: the frame step does not put it on again.
        for (MeshRenderer* r : player.active)
            r->material()->SetMainTexture(nullptr);
        // With the textures cleared by hand, a setter that applied the skin in every frame would
        // fill them again here.
        t.Frames(2);
        for (MeshRenderer* r : player.active)
            EXPECT_EQ(r->material()->mainTexture(), nullptr);

        // A step in the preview puts the new current texture on through TryUpdate.
        EXPECT_EQ(selector->NextSkin(), "Next");
        for (MeshRenderer* r : player.active) {
            ASSERT_EQ(r->material()->mainTexture(), selector->SelectedSkinImage());
            EXPECT_EQ(ShadeOf(*r->material()->mainTexture()), 80);
        }
    }
}

TEST_F(SetSkinToModelTest, TryUpdateWritesAFailureToTheLogInsteadOfThrowing) {
    OpenPreview();
    TestPlayer player;
    t.Frames(1);
    // Without the selector there is no current skin to read, which makes TryUpdate fail. The extra
    // frame lets the destruction take effect.
    Destroy(selector->gameObject());
    t.Frames(1);
    Debug::ClearLines();
    EXPECT_NO_THROW(setter->TryUpdate());
    ASSERT_EQ(Debug::Lines().size(), 1u);
    EXPECT_NE(Debug::Lines()[0].find("SetSkinToModel.TryUpdate"), std::string::npos);
    for (MeshRenderer* r : player.active)
        EXPECT_EQ(r->material()->mainTexture(), skin);
}

} // namespace
