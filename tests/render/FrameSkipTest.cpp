#include "platform/assets/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/render/GlTestSupport.h"

#include <functional>

using namespace engine;

namespace {

// A frame whose scene would look like the last one is not drawn; any change to what shows is.
class FrameSkip : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        canvas = MakeCanvas()->transform();
        back = MakeRect(canvas, 0, 0, kSize, kSize, "Back")->AddComponent<Image>();
        front = MakeRect(canvas, 50, 50, 40, 40, "Front")->AddComponent<Image>();
        front->SetColor({1, 0, 0, 1});
        label = MakeRect(canvas, 10, 150, 180, 40, "Label")->AddComponent<Text>();
        label->SetText("Still");
    }
    // A running total since the renderer was made, so most checks compare two readings.
    long long Drawn() const { return renderer->Stats().framesDrawn; }

    Transform* canvas = nullptr;
    Image* back = nullptr;
    Image* front = nullptr;
    Text* label = nullptr;
};

TEST_F(FrameSkip, AStillScreenIsDrawnOnceAndThenNotAgain) {
    Frame();
    long long first = Drawn();
    EXPECT_EQ(first, 1);
    // One drawn frame and 30 still ones: the drawn count stays at 1 and the skipped count reaches
    // 30.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(Drawn(), first);
    EXPECT_EQ(renderer->Stats().framesSkipped, 30);
    EXPECT_TRUE(Near(ScreenPixel(60, 60), Color32{255, 0, 0, 255}))
        << "the last frame is still there to read";
}

TEST_F(FrameSkip, EveryKindOfChangeDrawsTheNextFrame) {
    // The cases run in this order on one scene and their changes add up. Switching the front image
    // off therefore comes after the cases that alter it, and the new screen size stays for
    // whatever follows.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"colour",
         [this] {
             front->SetColor({0, 1, 0, 1});
         }},
        {"position",
         [this] {
             front->rectTransform()->SetAnchoredPosition({51, 50});
         }},
        {"size",
         [this] {
             front->rectTransform()->SetSizeDelta({41, 40});
         }},
        {"sibling order", [this] { front->transform()->SetAsFirstSibling(); }},
        {"text", [this] { label->SetText("Moved"); }},
        {"fill",
         [this] {
             front->SetType(Image::Type::Filled);
             front->SetFillAmount(0.5f);
         }},
        {"texture pixels",
         [this] {
             auto texture = std::make_shared<Texture2D>(2, 2);
             back->SetSprite(Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}));
             // Draws the new sprite first, so the frame that is counted afterwards differs from it
             // by the texture's pixels alone.
             Frame();
             texture->SetPixel(0, 0, Color(0, 0, 1, 1));
             texture->Apply();
         }},
        {"switched off", [this] { front->gameObject()->SetActive(false); }},
        {"screen size", [this] { engine->app().screenWidth = kSize + 10; }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // These two frames absorb the previous case's change, so the next one must find a still
        // scene.
        Frame();
        Frame();
        long long before = Drawn();
        Frame();
        EXPECT_EQ(Drawn(), before) << "nothing changed yet";
        change();
        // Read again because a change may draw a frame itself, as the texture case does.
        before = Drawn();
        Frame();
        EXPECT_EQ(Drawn(), before + 1);
    }
}

// Moves its object a pixel a frame, like a tween.
class Slide : public Component {
    SKINSHELF_COMPONENT(Slide)
public:
    // Moves on from the current position, so no two frames look alike and none may be skipped.
    void Update() override {
        auto* rt = rectTransform();
        rt->SetAnchoredPosition(rt->anchoredPosition() + Vector2(1, 0));
    }
};

TEST_F(FrameSkip, AnAnimatingScreenIsDrawnEveryFrame) {
    front->gameObject()->AddComponent<Slide>();
    Frame();
    long long first = Drawn();
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(Drawn(), first + 20);
    EXPECT_EQ(renderer->Stats().framesSkipped, 0);
}

TEST_F(FrameSkip, AFocusedFieldsCaretBlinksTwiceASecond) {
    auto* field = MakeRect(canvas, 10, 100, 180, 30, "Field")->AddComponent<InputField>();
    field->SetTextComponent(label);
    Frame();
    field->ActivateInputField();
    // Half a second of frames: the caret shows in the first half and hides in the second.
    long long before = Drawn();
    // Sixty steps of 1/60 make one second on the engine's clock. The accepted range leaves room
    // for a blink that falls on either end of the run, yet stays far below the 60 draws of a field
    // redrawn every frame.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_GE(Drawn() - before, 2);
    EXPECT_LE(Drawn() - before, 4);
}

} // namespace

namespace {

// At start a frame while the first scene hands over to the next is not drawn (up to the frames
// allowed); the first frame drawn is the next scene's, and nothing is held once a frame was drawn
// or when no scene change is pending.
TEST_F(FrameSkip, FirstFramesWhileASceneChangeIsPendingAreHeldUpToTheirCount) {
    struct Case {
        const char* what;
        int hold;
        int loads; // frames before which a background load of "Next" is (re)started
        long long drawnAfterTwo;
    };
    const Case cases[] = {{"held while the load is pending", 2, 2, 0},
                          {"held no longer than asked", 1, 2, 1},
                          {"not held without a scene change", 2, 0, 2},
                          {"not held when not asked (the same frame twice is drawn once)", 0, 2, 1}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        engine->RegisterScene("Next", [this] {
            Transform* root = MakeCanvas()->transform();
            MakeRect(root, 0, 0, kSize, kSize, "Green")->AddComponent<Image>()->SetColor({0, 1, 0, 1});
        });
        renderer->SetHoldFirstFrames(c.hold);
        for (int i = 0; i < 2; ++i) {
            if (i < c.loads) engine->LoadSceneAsync("Next");
            if (c.loads == 0 && i == 1) front->SetColor({0, 0, 1, 1}); // a second frame that differs
            Frame();
        }
        EXPECT_EQ(Drawn(), c.drawnAfterTwo) << c.what;
        Frame();
        EXPECT_GE(Drawn(), 1) << c.what;
        if (c.loads > 0) {
            EXPECT_TRUE(Near(ScreenPixel(5, 5), Color32{0, 255, 0, 255})) << c.what;
        }
    }
}

} // namespace
