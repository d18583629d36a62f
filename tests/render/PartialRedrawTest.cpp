// Frames redrawn only where they changed: a frame drawn over the kept one, inside the rectangle of
// what moved, must be the frame that drawing everything gives, pixel for pixel.
#include "platform/assets/RenderTexture.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenes/templates/PlayerModel.h"
#include "tests/render/GlTestSupport.h"

#include <epoxy/gl.h>
#include <functional>
#include <vector>

using namespace engine;

namespace {

std::shared_ptr<Texture2D> StripedSkin() {
    auto skin = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            skin->SetPixel(x, y,
                           Color(x / 64.0f, y / 64.0f, (x + y) % 7 / 7.0f, x >= 32 && y >= 48 ? 0.5f : 1));
    skin->Apply();
    return skin;
}

// The preview in small: a backdrop, the character seen by a camera (on the screen, or through a
// live view), a half-clear button over it, a label, a text field.
class PartialRedraw : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        canvas = MakeCanvas()->transform();
        backdrop = MakeRect(canvas, 0, 0, kSize, kSize, "Backdrop")->AddComponent<Image>();
        backdrop->SetColor({0.2f, 0.5f, 0.9f, 1});
        view = MakeRect(canvas, 0, 0, kSize, kSize, "View")->AddComponent<RawImage>();
        button = MakeRect(canvas, 90, 60, 60, 30, "Button")->AddComponent<Image>();
        button->SetColor({1, 1, 1, 0.5f});
        label = MakeRect(canvas, 10, 170, 180, 20, "Label")->AddComponent<Text>();
        label->SetText("Скины и Skins");
        auto* fieldText = MakeRect(canvas, 10, 10, 120, 20, "FieldText")->AddComponent<Text>();
        fieldText->SetText("Name");
        field = MakeRect(canvas, 10, 10, 120, 20, "Field")->AddComponent<InputField>();
        field->SetTextComponent(fieldText);

        model = Instantiate(scenes::PlayerModelTemplate(false));
        auto skin = StripedSkin();
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true))
            r->material()->SetMainTexture(skin);
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 16 * scenes::kPlayerPixel, -12});
        camera = eye->AddComponent<Camera>();
        camera->SetFieldOfView(30);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    // The character seen through a live view of the whole screen (drawn straight into the frame),
    // or of a smaller target shown stretched.
    void ThroughView(int targetSize) {
        auto target = std::make_shared<RenderTexture>(targetSize, targetSize, "view");
        camera->SetTargetTexture(target);
        camera->SetBackgroundColor(Color::Clear());
        view->SetRenderTexture(target);
    }

    // Draws the frame as it comes (in parts where it may), then the same scene whole, and says
    // where they differ.
    ::testing::AssertionResult SameAsWhole() {
        auto parts = renderer->CaptureScreen();
        renderer->Invalidate();
        Frame();
        auto whole = renderer->CaptureScreen();
        int differing = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (!(ToColor32(parts->GetPixel(x, y)) == ToColor32(whole->GetPixel(x, y)))) ++differing;
        if (differing == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << differing << " pixels differ from the whole frame";
    }

    int RedrawnArea() const {
        auto a = renderer->Stats().lastRedrawn;
        return a.width * a.height;
    }

    Transform* canvas = nullptr;
    Image* backdrop = nullptr;
    RawImage* view = nullptr;
    Image* button = nullptr;
    Text* label = nullptr;
    InputField* field = nullptr;
    GameObject* model = nullptr;
    Camera* camera = nullptr;
};

TEST_F(PartialRedraw, AMovingCharacterIsRedrawnInItsRectangleAsTheWholeFrameWouldBe) {
    const std::pair<const char*, std::function<void()>> setups[] = {
        {"camera on the screen", [] {}},
        {"live view straight into the frame", [this] { ThroughView(kSize); }},
        {"live view of a smaller target, stretched", [this] { ThroughView(kSize / 2); }},
    };
    for (const auto& [name, setup] : setups) {
        SCOPED_TRACE(name);
        setup();
        renderer->Invalidate();
        Frame();
        // Turning and walking, as the turntable and the animations move it: legs and arms too.
        for (int step = 1; step <= 6; ++step) {
            model->transform()->SetEulerAngles({0, 25.0f * step, 0});
            model->transform()->SetPosition({0.05f * step, 0, 0});
            Transform* arm = model->transform()->Find("LeftArm");
            ASSERT_NE(arm, nullptr);
            arm->SetLocalEulerAngles({10.0f * step, 0, 0});
            long long inParts = renderer->Stats().framesInParts;
            Frame();
            EXPECT_EQ(renderer->Stats().framesInParts, inParts + 1);
            EXPECT_LT(RedrawnArea(), kSize * kSize / 4) << "the character's rectangle only";
            EXPECT_TRUE(SameAsWhole()) << "step " << step;
        }
        camera->SetTargetTexture(nullptr);
        view->SetRenderTexture(nullptr);
    }
}

TEST_F(PartialRedraw, SmallChangesRedrawTheirAreaAndStructuralOnesTheWholeFrame) {
    ThroughView(kSize);
    struct Case {
        const char* name;
        std::function<void()> change;
        int x0, y0, x1, y1; // what must be redrawn at least; all of it when the area is the screen
        double seconds = 1.0 / 60;
    };
    const Case cases[] = {
        {"the button flashes",
         [this] {
             button->SetColor({1, 1, 0, 0.8f});
         },
         90, 60, 150, 90},
        {"the button moves",
         [this] {
             button->rectTransform()->SetAnchoredPosition({100, 40});
         },
         90, 40, 160, 90},
        {"the label changes", [this] { label->SetText("Скины и Skins и ещё"); }, 10, 170, 190, 190},
        {"the field's caret blinks",
         [this] {
             field->ActivateInputField();
             Frame();
         },
         10, 10, 12, 30, 0.5},
        {"a new object", [this] { MakeRect(canvas, 0, 0, 5, 5, "New")->AddComponent<Image>(); }, 0, 0, kSize,
         kSize},
        {"the canvas reorders", [this] { canvas->gameObject()->GetComponent<Canvas>()->SetSortingOrder(3); },
         0, 0, kSize, kSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame();
        c.change();
        long long drawn = renderer->Stats().framesDrawn;
        engine->Step(c.seconds);
        ASSERT_EQ(renderer->Stats().framesDrawn, drawn + 1);
        auto a = renderer->Stats().lastRedrawn;
        EXPECT_LE(a.x, c.x0);
        EXPECT_LE(a.y, c.y0);
        EXPECT_GE(a.x + a.width, c.x1);
        EXPECT_GE(a.y + a.height, c.y1);
        if (c.x1 - c.x0 < kSize) {
            EXPECT_LT(a.width * a.height, kSize * kSize / 4) << "no more than the area around the change";
        }
        EXPECT_TRUE(SameAsWhole());
    }
}

} // namespace

namespace {

class PartialRedrawInWindow : public PartialRedraw {
protected:
    PartialRedrawInWindow() { windowSize = kSize; }
};

// The app keeps its window frames offscreen so it can draw over them: single-sampled like the
// window (multisampling would cost the software renderer more than the redraw saves), copied whole
// to the window as each is shown.
TEST_F(PartialRedrawInWindow, AKeptFrameIsRedrawnInPartsAndShownWhole) {
    ThroughView(kSize);
    renderer->SetKeepWindowFrame(true);
    window->SyncScreenSize(*engine, renderer.get());
    Frame();
    EXPECT_EQ(renderer->OffscreenSamples(), 1);
    model->transform()->SetEulerAngles({0, 40, 0});
    Frame();
    EXPECT_EQ(renderer->Stats().framesInParts, 1);
    EXPECT_EQ(renderer->Stats().framesIntoWindow, 0);
    auto kept = renderer->CaptureScreen();
    window->Present(*renderer);
    renderer->PresentTo(kSize, kSize);
    std::vector<Color32> shown(size_t(kSize) * kSize);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
    EXPECT_EQ(shown, kept->GetPixels32());
    EXPECT_TRUE(SameAsWhole());
}

} // namespace
