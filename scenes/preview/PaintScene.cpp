// The "Paint" scene: the character wears a 1280 x 1280 nearest-neighbour copy of the current skin
// (each skin pixel a 20 x 20 block), and releasing a tap over it paints the block under the finger
// black. The character stands still (no animation) so a tap lands where it is aimed; two held
// buttons turn it to reach its sides and back. Back returns to "SkinPreview".
//
// An addition of this app: "Save as my skin" scales the painted texture back to 64 x 64, stores it
// with a rendered preview in the data folder and takes it to the menu's naming screen, where it
// becomes one of the user's own skins (PaintedSkinSaver).
#include "app/ButtonLogInput.h"
#include "app/GoToScene.h"
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SkinSelector.h"
#include "painting/PaintedSkinSaver.h"
#include "painting/Painting.h"
#include "painting/SkinScaling.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Renderer.h"
#include "scenes/Scenes.h"
#include "scenes/backdrops/Backdrops.h"
#include "scenes/kit/UiKit.h"
#include "scenes/preview/PreviewStage.h"

#include <stdexcept>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

constexpr float kButton = style::IconButton;
constexpr int kPaintSize = Painting::kCells * Painting::kCellSize;

// Dresses the character in the paint copy of the current skin at creation, before Painting
// starts (and reads its palette from the skin itself).
class PaintSkinSetUp : public Component {
    SKINSHELF_COMPONENT(PaintSkinSetUp)
public:
    Ref<GameObject> _character;
    Ref<Painting> _painting;

    void Awake() override {
        if (!SkinSelector::_instance || !SkinSelector::_instance->SelectedSkinImage())
            throw std::logic_error("the paint scene needs a current skin");
        const auto& skin = SkinSelector::_instance->SelectedSkinImage();
        _paintTexture = ScaleSkinUp(*skin, kPaintSize);
        for (Renderer* renderer : _character->GetComponentsInChildren<Renderer>(true))
            renderer->material()->SetMainTexture(_paintTexture);
        _painting->_skin = skin;
    }

private:
    std::shared_ptr<Texture2D> _paintTexture;
};

// Turns the character about its up axis while a button is held.
class ModelTurner : public Component {
    SKINSHELF_COMPONENT(ModelTurner)
public:
    Ref<GameObject> _target;
    float _degreesPerSecond = 120;

    // The front turns towards the viewer's left (clockwise seen from above) or right.
    void TurnLeft() { Turn(_degreesPerSecond); }
    void TurnRight() { Turn(-_degreesPerSecond); }

private:
    void Turn(float speed) {
        if (_target) _target->transform()->Rotate(Vector3(0, 1, 0), speed * Time::DeltaTime(), Space::Self);
    }
};

Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}

Button* HoldButton(const char* name, Transform* parent, kit::Icon icon, Vector2 anchor, Vector2 position,
                   std::string operation, std::function<void()> call) {
    Button* b = kit::MakeIconButton(name, parent, icon);
    kit::At(b->rectTransform(), anchor, position, {kButton, kButton}, anchor);
    b->gameObject()->AddComponent<ButtonLogInput>()->_onPressed.AddListener(std::move(operation),
                                                                            std::move(call));
    return b;
}

} // namespace

void BuildPaintScene() {
    GameObject* canvas = kit::MakeCanvas("PaintCanvas", 0);
    PreviewStage stage = BuildPreviewStage(canvas->transform(), false, kPaintView);
    stage.backdrop->SetSprite(BackdropSprites().front());

    GameObject* logic = GameObject::Create("PaintLogic");
    auto* painting = logic->AddComponent<Painting>();
    painting->_camera = stage.camera;
    auto* setUp = logic->AddComponent<PaintSkinSetUp>();
    setUp->_character = stage.character;
    setUp->_painting = painting;
    auto* turner = logic->AddComponent<ModelTurner>();
    turner->_target = stage.character;
    auto* saver = logic->AddComponent<PaintedSkinSaver>();
    saver->_model = stage.character;
    saver->_camera = stage.camera;
    auto* back = logic->AddComponent<GoToScene>();
    back->_levelToLoad = "SkinPreview";

    GameObject* top = kit::MakeRect("TopBar", canvas->transform());
    kit::Top(top->rectTransform(), kButton, 32);
    Button* backButton = kit::MakeIconButton("Back", top->transform(), kit::Icon::Back);
    kit::At(backButton->rectTransform(), {0, 0.5f}, {style::Margin, 0}, {kButton, kButton}, {0, 0.5f});
    backButton->onClick.AddListener(SKINSHELF_CALL(GoToScene, Load, back));
    Image* pill = kit::MakePanel("TitlePill", top->transform(), style::Rgb(0x1B1830, 0.55f), 56);
    pill->SetRaycastTarget(false);
    kit::Fill(pill->rectTransform(), style::Margin + kButton + style::Gap,
              style::Margin + kButton + style::Gap, 8, 8);
    Text* title = kit::MakeText("Title", pill->transform(), "Paint", style::HeadingSize, style::Text,
                                TextAnchor::MiddleCenter);
    title->SetBold(true);
    kit::Fill(title->rectTransform());
    Localized(title, "PaintTitle");

    Image* hintPill = kit::MakePanel("HintPill", canvas->transform(), style::Rgb(0x1B1830, 0.55f), 36);
    hintPill->SetRaycastTarget(false);
    kit::Place(hintPill->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(32 + kButton + 16)},
               {920, 100});
    Text* hint =
        kit::MakeText("Hint", hintPill->transform(), "Tap the character to paint a skin pixel black.",
                      style::CaptionSize - 4, style::Text, TextAnchor::MiddleCenter);
    kit::Fill(hint->rectTransform(), 24, 24, 0, 0);
    Localized(hint, "PaintHint");

    GameObject* bottom = kit::MakeRect("BottomBar", canvas->transform());
    kit::Bottom(bottom->rectTransform(), style::ButtonHeight, 48);
    HoldButton("TurnLeft", bottom->transform(), kit::Icon::ChevronLeft, {0, 0.5f}, {style::Margin, 0},
               SKINSHELF_CALL(ModelTurner, TurnLeft, turner));
    HoldButton("TurnRight", bottom->transform(), kit::Icon::ChevronRight, {1, 0.5f}, {-style::Margin, 0},
               SKINSHELF_CALL(ModelTurner, TurnRight, turner));
    Button* save = kit::MakeButton("SaveAsMySkin", bottom->transform(), "Save as my skin");
    kit::At(save->rectTransform(), {0.5f, 0.5f}, {0, 0}, {680, style::ButtonHeight});
    Localized(save->transform()->Find("Label")->gameObject()->GetComponent<Text>(), "PaintSave");
    save->onClick.AddListener(SKINSHELF_CALL(PaintedSkinSaver, SaveAsMySkin, saver));

    Text* status = kit::MakeText("Status", canvas->transform(), "", style::CaptionSize, style::TextMuted,
                                 TextAnchor::MiddleCenter);
    kit::Bottom(status->rectTransform(), 64, 48 + style::ButtonHeight + 16);
    saver->_status = status;
    if (LocalizationManager::_instance)
        if (auto text = LocalizationManager::_instance->GetLocalizedValue("PaintSaved"))
            saver->_savedText = *text;
}

} // namespace scenes
