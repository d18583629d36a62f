// The "Paint" scene, the skin editor: the character wears a 1280 x 1280 nearest-neighbour copy of
// the current skin (each texel of a 64 x 64 skin a 20 x 20 block, of a 128 x 128 one a 10 x 10
// block) and the editor paints it texel by texel at the skin's own size: a tap paints the texel
// under the finger, black until another colour is chosen; strokes, tools, layers, the palette and
// undo come with the editor (SkinEditor). The character stands still (no animation) so a tap
// lands where it is aimed; a drag on empty space or two held buttons turn it. Back returns to
// "SkinPreview", asking first when something changed; so does a quit of the app (PaintExit).
//
// "Save as my skin" stores the skin as painted, at the size it was opened at, with a rendered
// preview in the data folder and takes it to the menu's naming screen, where it becomes one of
// the user's own skins (PaintedSkinSaver); Back there returns here with the painting. "To
// Minecraft" exports the painted skin like the preview's export, at its own size too.
#include "app/ButtonLogInput.h"
#include "app/GoToScene.h"
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SkinSelector.h"
#include "collections/OwnSkinArms.h"
#include "export/SkinSaver.h"
#include "painting/ColourPicker.h"
#include "painting/EditorDrop.h"
#include "painting/PaintExit.h"
#include "painting/PaintedSkinSaver.h"
#include "painting/Painting.h"
#include "painting/SkinEditor.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf8.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Renderer.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/Scenes.h"
#include "scenes/backdrops/Backdrops.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "scenes/preview/PaintToolbar.h"
#include "scenes/preview/PreviewStage.h"
#include "scenes/templates/PlayerModel.h"

#include <algorithm>
#include <stdexcept>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

constexpr float kButton = style::IconButton;
constexpr int kPaintSize = Painting::kCells * Painting::kCellSize;
constexpr StageView kEditorView{0.68f, 3.5f};

// Dresses the character in the paint copy of the current skin at creation, before Painting
// starts (and reads its palette from the skin itself). A painting coming back from the naming
// screen is worn and opened again instead.
class PaintSkinSetUp : public Component {
    SKINSHELF_COMPONENT(PaintSkinSetUp)
public:
    Ref<GameObject> _character;
    Ref<Painting> _painting;
    Ref<SkinEditor> _editor;

    void Awake() override {
        if (!SkinSelector::_instance || !SkinSelector::_instance->SelectedSkinImage())
            throw std::logic_error("the paint scene needs a current skin");
        const auto& skin = SkinSelector::_instance->SelectedSkinImage();
        // The painting the editor opens: one coming back from the naming screen, else the skin's
        // own pixels, each worn by the model as a whole block (the plain tap grid's 1280 pixels
        // across for the skin sizes there are), so every texel of the skin stays itself.
        std::unique_ptr<SkinDocument> document;
        if (PaintedSkinHandOver* carrier = PaintedSkinHandOver::Waiting(); carrier && carrier->Returning())
            document = carrier->TakeReturning();
        if (!document)
            document = SkinDocument::FromSkin(*skin, std::max(1, kPaintSize / std::max(1, skin->width())));
        _paintTexture = document->texture();
        for (Renderer* renderer : _character->GetComponentsInChildren<Renderer>(true))
            renderer->material()->SetMainTexture(_paintTexture);
        _painting->_skin = skin;
        // An own skin's chosen arm model shapes both the model and the editor's net.
        std::optional<NetLayout> arms = ChosenArms();
        if (arms)
            if (auto* layout = _character->GetComponentInChildren<PlayerSkinLayout>())
                layout->SetArmModel(*arms == NetLayout::Slim ? ArmModel::Slim : ArmModel::Classic);
        if (_editor) {
            _editor->_handedOver = std::move(document);
            _editor->_arms = arms;
        }
    }

private:
    static std::optional<NetLayout> ChosenArms() {
        if (SkinSelector::_instance->SelectedSkin().id != -1) return std::nullopt;
        auto record = OwnSkinArms::Opened();
        if (!record) return std::nullopt;
        switch (OwnSkinArms::Parse(record->armModel.value_or(""))) {
        case OwnSkinArms::Choice::Classic:
            return NetLayout::Classic;
        case OwnSkinArms::Choice::Slim:
            return NetLayout::Slim;
        case OwnSkinArms::Choice::Auto:
            break;
        }
        return std::nullopt;
    }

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

Text* Label(Button* b) {
    return b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
}

GameObject* InfoPopUp(Transform* overlay, const char* name, const char* titleKey, const char* title,
                      const char* textKey, const char* text) {
    GameObject* popUp = kit::MakePopUp(name, overlay, title, text);
    Localized(popUp->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(), titleKey);
    Localized(popUp->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>(), textKey);
    return popUp;
}

// The export of the skin being painted, with the export's pop-ups and permission handling.
SkinSaver* BuildExport(Transform* overlay, SkinEditor* editor) {
    auto* saver = GameObject::Create("SkinSaver")->AddComponent<SkinSaver>();
    saver->_skin = [ref = Ref<SkinEditor>(editor)]() -> std::shared_ptr<Texture2D> {
        return ref ? ref->PaintedSkin() : nullptr;
    };
    BuildExportPopUps(overlay, saver);
    return saver;
}

// "Save as my skin / Discard / Keep painting", one above the other.
GameObject* BuildLeaveQuestion(Transform* overlay, PaintExit* exit) {
    GameObject* popUp =
        InfoPopUp(overlay, "LeaveQuestion", "EditorLeaveTitle", "Save your changes?", "EditorLeaveText",
                  "You have changed the skin. Save it to your own skins or discard the changes.");
    Transform* card = popUp->transform()->Find("Card");
    card->gameObject()->rectTransform()->SetSizeDelta({880, 820});
    Transform* row = popUp->transform()->Find("Card/Buttons");
    row->gameObject()->SetActive(false);
    struct Choice {
        const char* name;
        const char* key;
        const char* label;
        Color colour;
        std::string operation;
        std::function<void()> call;
    };
    const Choice choices[] = {
        {"Save", "EditorLeaveSave", "Save as my skin", style::Accent,
         SKINSHELF_CALL(PaintExit, SaveAsMySkin, exit)},
        {"Discard", "EditorLeaveDiscard", "Discard", style::Danger, SKINSHELF_CALL(PaintExit, Discard, exit)},
        {"Keep", "EditorLeaveKeep", "Keep painting", style::SurfaceRaised,
         SKINSHELF_CALL(PaintExit, KeepPainting, exit)},
    };
    float y = 48;
    for (int i = 2; i >= 0; --i) {
        Button* b = kit::MakeButton(choices[i].name, card, choices[i].label, choices[i].colour);
        kit::At(b->rectTransform(), {0.5f, 0}, {0, y}, {680, style::ButtonHeight - 12}, {0.5f, 0});
        Localized(Label(b), choices[i].key);
        b->onClick.AddListener(choices[i].operation, choices[i].call);
        if (i == 0) exit->_leavingOnly.push_back(b->gameObject());
        y += style::ButtonHeight;
    }
    Text* message = popUp->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    kit::Fill(message->rectTransform(), 56, 56, 170, 48 + 3 * style::ButtonHeight + 16);
    // Asked before a dropped picture replaces the painting: its own title and text.
    Text* title = popUp->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>();
    Text* replaceTitle = kit::MakeText("ReplaceTitle", card, "Open the dropped picture?", style::HeadingSize,
                                       style::Text, TextAnchor::MiddleCenter);
    replaceTitle->SetBold(true);
    kit::Top(replaceTitle->rectTransform(), 120, 40);
    Localized(replaceTitle, "EditorReplaceTitle");
    Text* replaceText = kit::MakeText("ReplaceMessage", card,
                                      "It takes the place of your painting, whose changes are not saved.",
                                      style::BodySize, style::TextMuted, TextAnchor::UpperCenter);
    // Over the two buttons the replacement offers.
    kit::Fill(replaceText->rectTransform(), 56, 56, 170, 48 + 2 * style::ButtonHeight + 16);
    Localized(replaceText, "EditorReplaceText");
    exit->_leavingOnly.push_back(title->gameObject());
    exit->_leavingOnly.push_back(message->gameObject());
    exit->_replacingOnly.push_back(replaceTitle->gameObject());
    exit->_replacingOnly.push_back(replaceText->gameObject());
    replaceTitle->gameObject()->SetActive(false);
    replaceText->gameObject()->SetActive(false);
    // Without "Save as my skin" the card is a button lower, so no gap opens above its buttons.
    exit->_layOut = [cardObject = Ref<GameObject>(card->gameObject())](bool replacing) {
        if (GameObject* g = cardObject.Get())
            g->rectTransform()->SetSizeDelta({880, replacing ? 820 - style::ButtonHeight : 820});
    };
    return popUp;
}

// The outline of the texel under the pointer: a thin light frame drawn over the skin.
GameObject* BuildTexelOutline() {
    GameObject* outline = GameObject::Create("TexelOutline");
    outline->AddComponent<MeshFilter>(std::make_shared<Mesh>("TexelOutline"));
    auto material = std::make_shared<Material>(MaterialKind::Opaque, "TexelOutline");
    material->SetLit(false);
    material->SetDoubleSided(true);
    material->SetColor(style::Rgb(0xFFF3B0));
    // After both skin layers, so the frame shows on an alpha-tested outer layer too.
    material->SetRenderQueue(Material::AlphaTestQueue + 10);
    outline->AddComponent<MeshRenderer>()->SetMaterial(material);
    outline->SetActive(false);
    return outline;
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
    // The character a little larger and higher than the plain stage places it, between the top
    // bar and the palette.
    stage.camera->transform()->SetPosition({0, kEditorView.height, -kEditorView.distance});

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
    auto* editor = logic->AddComponent<SkinEditor>();
    setUp->_editor = editor;
    saver->_editor = editor;
    editor->_camera = stage.camera;
    editor->_character = stage.character;
    editor->_painting = painting;
    editor->_outline = BuildTexelOutline();
    saver->_hideWhilePicturing = editor->_outline;
    auto* exit = logic->AddComponent<PaintExit>();
    exit->_editor = editor;
    exit->_saver = saver;
    exit->_back = back;

    GameObject* overlay = kit::MakeCanvas("PaintOverlay", 10);

    GameObject* top = kit::MakeRect("TopBar", canvas->transform());
    kit::Top(top->rectTransform(), kButton, 32);
    Button* backButton = kit::MakeIconButton("Back", top->transform(), kit::Icon::Back);
    kit::At(backButton->rectTransform(), {0, 0.5f}, {style::Margin, 0}, {kButton, kButton}, {0, 0.5f});
    backButton->onClick.AddListener(SKINSHELF_CALL(PaintExit, Back, exit));
    Image* pill = kit::MakePanel("TitlePill", top->transform(), style::Rgb(0x1B1830, 0.55f), 56);
    pill->SetRaycastTarget(false);
    // Room on the right for undo and redo.
    kit::Fill(pill->rectTransform(), style::Margin + kButton + style::Gap,
              style::Margin + 2 * 112 + 16 + style::Gap, 8, 8);
    Text* title = kit::MakeText("Title", pill->transform(), "Skin editor", style::HeadingSize - 4,
                                style::Text, TextAnchor::MiddleCenter);
    title->SetBold(true);
    kit::Fill(title->rectTransform());
    // The title names the skin being edited: the one on display when the editor was opened.
    std::string skinName = SkinSelector::_instance ? SkinSelector::_instance->ShownTitle() : std::string();
    std::string named = LocalizationManager::TextOr("EditorTitleNamed", "Editing “{0}”");
    if (size_t at = named.find("{0}"); !skinName.empty() && at != std::string::npos) {
        named.replace(at, 3, skinName);
        // A long name takes two smaller lines, inside the pill.
        if (engine::Utf8Count(named) > 22) title->SetFontSize(style::CaptionSize);
        title->SetText(named);
    } else {
        Localized(title, "EditorTitle");
    }

    exit->_colourPicker =
        BuildPaintToolbar({canvas->transform(), top->transform(), overlay->transform()}, editor);

    GameObject* bottom = kit::MakeRect("BottomBar", canvas->transform());
    kit::Bottom(bottom->rectTransform(), style::ButtonHeight, 48);
    constexpr float kTurn = 104;
    Button* turnLeft = HoldButton("TurnLeft", bottom->transform(), kit::Icon::ChevronLeft, {0, 0.5f},
                                  {style::Margin, 0}, SKINSHELF_CALL(ModelTurner, TurnLeft, turner));
    Button* turnRight = HoldButton("TurnRight", bottom->transform(), kit::Icon::ChevronRight, {1, 0.5f},
                                   {-style::Margin, 0}, SKINSHELF_CALL(ModelTurner, TurnRight, turner));
    for (Button* b : {turnLeft, turnRight})
        b->rectTransform()->SetSizeDelta({kTurn, kTurn});
    const float inner = style::ReferenceWidth - 2 * style::Margin - 2 * kTurn - 3 * 16;
    Button* save = kit::MakeButton("SaveAsMySkin", bottom->transform(), "Save as my skin");
    kit::At(save->rectTransform(), {0, 0.5f}, {style::Margin + kTurn + 16, 0},
            {inner * 0.58f, style::ButtonHeight}, {0, 0.5f});
    Label(save)->SetFontSize(style::CaptionSize);
    Localized(Label(save), "PaintSave");
    save->onClick.AddListener(SKINSHELF_CALL(PaintedSkinSaver, SaveAsMySkin, saver));
    SkinSaver* exporter = BuildExport(overlay->transform(), editor);
    Button* toGame = kit::MakeButton("Export", bottom->transform(), "To Minecraft", style::SurfaceRaised);
    kit::At(toGame->rectTransform(), {1, 0.5f}, {-style::Margin - kTurn - 16, 0},
            {inner * 0.42f, style::ButtonHeight}, {1, 0.5f});
    Label(toGame)->SetFontSize(style::CaptionSize);
    Localized(Label(toGame), "ExportButton");
    toGame->onClick.AddListener(SKINSHELF_CALL(SkinSaver, SaveSkinToGallery, exporter));

    // The hint on a band of its own: the backdrop behind it is too busy for small text.
    Image* band = kit::MakePanel("StatusBand", canvas->transform(), style::Rgb(0x1B1830, 0.55f), 28);
    band->SetRaycastTarget(false);
    kit::Bottom(band->rectTransform(), kPaintHintHeight,
                48 + style::ButtonHeight + 20 + kPaintPaletteHeight + kPaintHintGap);
    band->rectTransform()->SetSizeDelta({-2 * style::Margin - 48, kPaintHintHeight});
    Text* status =
        kit::MakeText("Status", band->transform(), "Paint on the character. Drag the background to turn it.",
                      style::CaptionSize - 4, style::Rgb(0xF4F3FA, 0.85f), TextAnchor::MiddleCenter);
    kit::Fill(status->rectTransform(), 16, 16, 0, 0);
    Localized(status, "EditorHint");
    saver->_status = status;
    if (LocalizationManager::_instance)
        if (auto text = LocalizationManager::_instance->GetLocalizedValue("PaintSaved"))
            saver->_savedText = *text;

    exit->_question = BuildLeaveQuestion(overlay->transform(), exit);

    // A picture dropped here opens in the editor; one that is no skin is refused, saying why.
    auto* drop = logic->AddComponent<EditorDrop>();
    drop->_exit = exit;
    GameObject* refusal = kit::MakePopUp("BadSkinPopUp", overlay->transform(), "Not a skin",
                                         "Pick a skin picture of 64 × 64 or 128 × 128 pixels.");
    Localized(refusal->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(), "BadSkinTitle");
    // The message names the file and the reason each time.
    drop->_refusalReason = refusal->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    drop->_refusal = refusal;
    Button* ok = kit::AddPopUpButton(refusal, "Close", "OK");
    KeyShortcut::On(ok, {KeyCode::Escape, KeyCode::Return});
    Localized(Label(ok), "PopUpOk");
    ok->onClick.AddListener(SKINSHELF_CALL(EditorDrop, CloseRefusal, drop));
    BuildWaitPopUp(overlay->transform());
    BuildPermissionDialog(overlay->transform());
    BuildSaveFailurePopUp(overlay->transform());
}

} // namespace scenes
