/*
 * Builds the view sheet of the preview scene, the name tag over the character and the tool-row
 * button that opens the sheet. BuildPreviewView creates the logic components first, gives them
 * callbacks that change the model, then builds rows of chips whose clicks call those components.
 * The components get back pointers to the glyphs, captions and controls that the chips created, so
 * the interface and the logic are joined only here. The callbacks that touch the model or the
 * strip hold Refs and test them when they run. ViewPanel handles opening, closing and moving the
 * side columns out of the way.
 */
#include "scenes/preview/PreviewView.h"

#include "app/ButtonLogInput.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SkinSelector.h"
#include "collections/OwnSkinArms.h"
#include "export/SkinFileSaver.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "preview/AnimationsScrollView.h"
#include "preview/ArmModelChoice.h"
#include "preview/CameraInfoControls.h"
#include "preview/CapeChoice.h"
#include "preview/NameTag.h"
#include "preview/PictureSaver.h"
#include "preview/ViewControls.h"
#include "scenes/kit/EscapeWhileShown.h"
#include "scenes/kit/UiKit.h"
#include "scenes/templates/PlayerCape.h"
#include "scenes/templates/PlayerModel.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

constexpr float kChipWidth = 134;
constexpr float kChipHeight = 118;
constexpr float kChipGap = 8;
constexpr float kSheetPadding = 16;
// Five rows with four gaps between them and padding above and below: 5 * 118 + 4 * 8 + 2 * 16 =
// 654. A row added to the sheet needs both counts raised, and ViewPanel's _sheetTop follows from
// this value.
constexpr float kSheetHeight = 5 * kChipHeight + 4 * kChipGap + 2 * kSheetPadding;
const Color kOn = style::Accent;
const Color kOff = style::TextMuted;

// Opens and closes the sheet; the animation list and the sheet share one place, so opening
// either closes the other.
class ViewPanel : public Component {
    SKINSHELF_COMPONENT(ViewPanel)
public:
    // Has to be set before the first frame, since the methods use it without a test; _animations
    // and _glyph may stay null.
    Ref<GameObject> _sheet;
    Ref<AnimationsScrollView> _animations;
    Ref<Image> _glyph;

    // The side columns (backdrop, zoom): lifted above the open sheet, which would hide their
    // lower buttons.
    std::vector<Ref<GameObject>> _sideColumns;
    // Height of the open sheet's upper edge above the bottom of the canvas, in canvas units.
    float _sheetTop = 0;

    // Runs after the frame's Update calls, so a sheet opened or closed by a key or by the list in
    // this frame already counts for the columns.
    void LateUpdate() override {
        for (size_t i = 0; i < _sideColumns.size(); ++i)
            if (_sideColumns[i]) LiftClear(_sideColumns[i]->rectTransform(), i);
    }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::V)) Interact();
        // Only the change from closed to open matters here. Testing the plain state instead would
        // shut the sheet again on each frame in which the list still reports itself open.
        bool listOpen = _animations && _animations->_isOpened;
        // The list was opened over the open sheet: the sheet gives way.
        if (listOpen && !_listWasOpen && _sheet->activeSelf()) Show(false);
        _listWasOpen = listOpen;
    }
    void Interact() {
        bool open = !_sheet->activeSelf();
        // The list is toggled only when it is open, so this call can close it but not open it.
        if (open && _animations && _animations->_isOpened) _animations->Interact();
        // Read again after the list may have been closed, so that the next Update compares with
        // the present state and does not take an old opening for a new one, which would hide the
        // sheet just shown.
        _listWasOpen = _animations && _animations->_isOpened;
        Show(open);
    }

private:
    // Within this class the sheet changes state only here, which keeps the button's tint in step
    // with it.
    void Show(bool open) {
        _sheet->SetActive(open);
        if (_glyph) _glyph->SetColor(open ? kOn : style::Text);
    }
    // Works from the column's resting height and not from its present one, so running each frame
    // doesn't add lift to lift, and a closed sheet gives lift 0 and brings the column back. The
    // index ties a column to its remembered height, so the order of _sideColumns must not change
    // once frames run.
    void LiftClear(RectTransform* column, size_t i) {
        if (_baseY.size() <= i) _baseY.resize(i + 1, std::nullopt);
        // Taken on the first call, before any lift is applied, so the column must already stand at
        // its resting place by then.
        if (!_baseY[i]) _baseY[i] = column->anchoredPosition().y;
        float lift = 0;
        auto* parent = dynamic_cast<RectTransform*>(column->parent());
        if (_sheet->activeSelf() && parent) {
            // The column hangs from its anchor's height by its pivot (the middle).
            float bottom =
                column->anchorMin().y * parent->rect().height + *_baseY[i] - column->rect().height / 2;
            // Leaves 16 units between sheet and column. With _sheetTop at 900, a column whose
            // bottom rests at 700 rises by 216, while one resting at 1000 gives -84 and stays
            // where it is. The two heights compare only if the column's parent starts at the same
            // bottom edge as the sheet's.
            lift = std::max(0.0f, _sheetTop + 16 - bottom);
        }
        Vector2 at = column->anchoredPosition();
        // Writes the position only when it differs, so a column at rest isn't touched every frame.
        // The x value is kept as found.
        if (at.y != *_baseY[i] + lift) column->SetAnchoredPosition({at.x, *_baseY[i] + lift});
    }
    bool _listWasOpen = false;
    // An empty entry means the height isn't recorded yet, which a plain 0 could not tell from a
    // column resting at 0.
    std::vector<std::optional<float>> _baseY;
};

// Pointers to the parts a caller still has to wire up after MakeChip: clicks, tint and caption.
struct Chip {
    Button* button;
    Image* glyph;
    Text* label;
};

// A toggle of the sheet: its icon above a short label.
Chip MakeChip(const char* name, Transform* row, kit::Icon icon, const char* key, const char* label) {
    Image* background = kit::MakePanel(name, row, style::SurfaceRaised, 24);
    background->rectTransform()->SetSizeDelta({kChipWidth, kChipHeight});
    auto* button = background->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);
    Image* glyph = kit::MakeIcon("Icon", background->transform(), icon, style::Text);
    kit::At(glyph->rectTransform(), {0.5f, 1}, {0, -8}, {64, 64}, {0.5f, 1});
    Text* text = kit::MakeText("Label", background->transform(), label, style::CaptionSize - 6, style::Text,
                               TextAnchor::MiddleCenter);
    // Lets a long translation run past the chip's width instead of wrapping into a second line,
    // for which the 40-unit strip has no room.
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    kit::Place(text->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-8, 40});
    // A null key leaves the label without a LocalizationUnit, for captions that another component
    // writes itself, such as the arm model's and the cape's.
    if (key) text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return {button, glyph, text};
}

// `top` counts downwards from the sheet's upper edge. The rows start at 16, 142, 268, 394 and 520,
// each 118 + 8 after the one before; the last ends at 638, which leaves the padding of 16.
Transform* MakeRow(const char* name, Transform* sheet, float top) {
    GameObject* row = kit::MakeRect(name, sheet);
    kit::Place(row->rectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * kSheetPadding, kChipHeight});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(kChipGap);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    return row->transform();
}

// One entry of the "My capes" strip: the cape's outside (the picture's (1, 1)-(11, 17)) and its
// name; the worn one stands out.
void MakeCapeEntry(Transform* strip, const CapeChoice::Entry& entry, CapeChoice* capes) {
    Image* background = kit::MakePanel("Cape " + entry.option.key, strip,
                                       entry.worn ? style::Accent : style::SurfaceRaised, 24);
    background->rectTransform()->SetSizeDelta({kChipWidth, kChipHeight});
    auto* button = background->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);
    // Copied into the listener, because `entry` is only a reference to the caller's list and a
    // click comes long after.
    std::string key = entry.option.key;
    button->onClick.AddListener("CapeChoice.Choose", [capes = Ref<CapeChoice>(capes), key] {
        if (capes) capes->Choose(key);
    });
    Image* picture = nullptr;
    if (entry.picture) {
        // Scales the rectangle to pictures of higher resolution: 64 pixels wide gives 1, 128 gives
        // 2 and so the rectangle (2, 30, 20, 32). The sprite's y runs from the bottom, so in a
        // picture 32 high the rows 1 to 17 from the top start at 32 - 17 = 15.
        float s = static_cast<float>(entry.picture->width()) / 64.0f;
        picture = kit::MakeRect("Picture", background->transform())->AddComponent<Image>();
        picture->SetSprite(Sprite::Create(entry.picture, {1 * s, 15 * s, 10 * s, 16 * s}, {0.5f, 0.5f}));
        // 40 by 64 keeps the 10 to 16 shape of the cut-out, so the cape isn't stretched.
        kit::At(picture->rectTransform(), {0.5f, 1}, {0, -8}, {40, 64}, {0.5f, 1});
    } else {
        // An entry without a picture gets an icon in its place, so it keeps the same layout and
        // can still be pressed.
        picture = kit::MakeIcon("Picture", background->transform(), kit::Icon::Close, style::Text);
        kit::At(picture->rectTransform(), {0.5f, 1}, {0, -8}, {64, 64}, {0.5f, 1});
    }
    // The picture lies over the button's background; taking it out of raycasts leaves the press to
    // the background.
    picture->SetRaycastTarget(false);
    Text* text = kit::MakeText("Label", background->transform(), entry.option.name, style::CaptionSize - 6,
                               style::Text, TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    kit::Place(text->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 6}, {-8, 40});
}

// Translates the switches of ViewControls into the model's own part bits. Arms and Legs each stand
// for two parts of the model, so Head together with Arms gives three bits; no switches give 0.
unsigned ModelOuterParts(unsigned viewParts) {
    unsigned bits = 0;
    if (viewParts & ViewControls::Head) bits |= PlayerOuterPartBit("Head");
    if (viewParts & ViewControls::Body) bits |= PlayerOuterPartBit("Body");
    if (viewParts & ViewControls::Arms)
        bits |= PlayerOuterPartBit("RightArm") | PlayerOuterPartBit("LeftArm");
    if (viewParts & ViewControls::Legs)
        bits |= PlayerOuterPartBit("RightLeg") | PlayerOuterPartBit("LeftLeg");
    return bits;
}

} // namespace

void BuildPreviewView(const PreviewViewSetup& setup) {
    // Relies on the child name that BuildPreviewCharacter gives. The skin layout and the cape are
    // components of this child, not of the holder.
    GameObject* model = setup.stage.character->transform()->Find("Model")->gameObject();
    Ref<PlayerSkinLayout> layout(model->GetComponent<PlayerSkinLayout>());
    // The tag and the picture's file name call the skin on display what the name row does.
    auto title = []() {
        // Looked up at each call, so the title follows the selection; it is empty while there is
        // no selector.
        return SkinSelector::_instance ? SkinSelector::_instance->ShownTitle() : std::string();
    };

    // Carries the components that have no picture of their own. It stands outside the sheet, so
    // hiding the sheet doesn't deactivate them.
    GameObject* logic = GameObject::Create("ViewLogic");
    auto* view = logic->AddComponent<ViewControls>();
    view->_camera = setup.stage.camera->gameObject();
    view->_zoom = setup.zoom;
    view->_onColor = kOn;
    view->_offColor = kOff;
    view->_applyOuterParts = [layout](unsigned parts) {
        if (layout) layout->SetOuterParts(ModelOuterParts(parts));
    };

    // The name tag lies over the 3D view, under the controls.
    GameObject* tagLayer = kit::MakeRect("NameTag", setup.canvas);
    kit::Fill(tagLayer->rectTransform());
    // The backdrop and the 3D view are the canvas's children 0 and 1, so index 2 puts the tag
    // directly above them and below what follows.
    tagLayer->transform()->SetSiblingIndex(2);
    Image* pill = kit::MakePanel("Tag", tagLayer->transform(), style::Rgb(0x000000, 0.45f), 12);
    pill->SetRaycastTarget(false);
    // Anchored to the layer's lower left corner with the pivot at the middle of its own bottom
    // edge, so its position is the point the tag stands on, measured from that corner.
    kit::At(pill->rectTransform(), {0, 0}, {0, 0}, {420, 64}, {0.5f, 0});
    Text* tagText = kit::MakeText("Text", pill->transform(), "", style::CaptionSize, Color::White(),
                                  TextAnchor::MiddleCenter);
    tagText->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    kit::Fill(tagText->rectTransform(), 12, 12, 0, 0);
    auto* tag = tagLayer->AddComponent<NameTag>();
    tag->_camera = setup.stage.camera;
    tag->_head = model->transform()->Find("Head")->gameObject();
    tag->_label = tagText;
    tag->_tag = pill->gameObject();
    tag->_title = title;
    // The switch gets the whole layer, while the NameTag component on that layer gets the pill
    // inside it.
    view->_nameTag = tagLayer;

    auto* saver = logic->AddComponent<PictureSaver>();
    saver->_camera = setup.stage.camera;
    saver->_backdrop = setup.stage.backdrop;
    saver->_title = title;
    saver->_nameTag = pill;
    saver->_nameTagText = tagText;
    saver->_onColor = kOn;
    saver->_offColor = kOff;

    auto* arms = logic->AddComponent<ArmModelChoice>();
    arms->_apply = [layout](OwnSkinArms::Choice choice) {
        if (!layout) return;
        // Any choice other than Slim or Classic falls to Auto.
        layout->SetArmModel(choice == OwnSkinArms::Choice::Slim      ? ArmModel::Slim
                            : choice == OwnSkinArms::Choice::Classic ? ArmModel::Classic
                                                                     : ArmModel::Auto);
    };

    // The sheet.
    Image* sheet = kit::MakePanel("ViewPanel", setup.canvas, style::Rgb(0x27233F, 0.92f), style::Radius);
    // Stretched across the canvas with a margin on both sides and standing bottomOffset above its
    // lower edge.
    kit::Place(sheet->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, setup.bottomOffset},
               {-2 * style::Margin, kSheetHeight});
    Transform* layers = MakeRow("Layers", sheet->transform(), kSheetPadding);
    Transform* camera = MakeRow("Camera", sheet->transform(), kSheetPadding + kChipHeight + kChipGap);
    Transform* files = MakeRow("Files", sheet->transform(), kSheetPadding + 2 * (kChipHeight + kChipGap));

    Chip outer = MakeChip("OuterLayer", layers, kit::Icon::Layers, "ViewOuterLayer", "Layer");
    outer.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleOuterLayer, view));
    // This glyph and those of the other toggles are handed over for tinting with the on and off
    // colours set above.
    view->_outerGlyph = outer.glyph;
    Chip head = MakeChip("OuterHead", layers, kit::Icon::PartHead, "ViewHead", "Head");
    head.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleOuterHead, view));
    view->_headGlyph = head.glyph;
    Chip body = MakeChip("OuterBody", layers, kit::Icon::PartBody, "ViewBody", "Body");
    body.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleOuterBody, view));
    view->_bodyGlyph = body.glyph;
    Chip armsChip = MakeChip("OuterArms", layers, kit::Icon::PartArms, "ViewArms", "Arms");
    armsChip.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleOuterArms, view));
    view->_armsGlyph = armsChip.glyph;
    Chip legs = MakeChip("OuterLegs", layers, kit::Icon::PartLegs, "ViewLegs", "Legs");
    legs.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleOuterLegs, view));
    view->_legsGlyph = legs.glyph;
    // Its caption names the choice; the switch writes it in the display language.
    Chip armModel = MakeChip("ArmModel", layers, kit::Icon::ArmModel, nullptr, "Arms: auto");
    armModel.button->onClick.AddListener(SKINSHELF_CALL(ArmModelChoice, Switch, arms));
    arms->_control = armModel.button->gameObject();
    arms->_caption = armModel.label;
    Chip nameTag = MakeChip("NameTagToggle", layers, kit::Icon::NameTag, "ViewNameTag", "Name");
    nameTag.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleNameTag, view));
    view->_nameTagGlyph = nameTag.glyph;

    Chip reset = MakeChip("ResetView", camera, kit::Icon::Recenter, "ViewReset", "Reset");
    reset.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ResetView, view));
    for (bool up : {true, false}) {
        Chip tilt = MakeChip(up ? "TiltUp" : "TiltDown", camera, up ? kit::Icon::TiltUp : kit::Icon::TiltDown,
                             up ? "ViewTiltUp" : "ViewTiltDown", up ? "Above" : "Below");
        // Tilting hangs on the press event of this added component, not on the button's onClick as
        // with the other chips of the row.
        auto* hold = tilt.button->gameObject()->AddComponent<ButtonLogInput>();
        if (up)
            hold->_onPressed.AddListener(SKINSHELF_CALL(ViewControls, TiltUp, view));
        else
            hold->_onPressed.AddListener(SKINSHELF_CALL(ViewControls, TiltDown, view));
    }
    Chip closeUp = MakeChip("CloseUp", camera, kit::Icon::CloseUp, "ViewCloseUp", "Face");
    closeUp.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleCloseUp, view));
    view->_closeUpGlyph = closeUp.glyph;
    Chip turn = MakeChip("Turntable", camera, kit::Icon::Turntable, "ViewTurntable", "Turn");
    turn.button->onClick.AddListener(SKINSHELF_CALL(ViewControls, ToggleTurntable, view));
    view->_turntableGlyph = turn.glyph;
    Chip picture = MakeChip("SavePicture", camera, kit::Icon::Picture, "ViewPicture", "Picture");
    picture.button->onClick.AddListener(SKINSHELF_CALL(PictureSaver, SavePicture, saver));
    Chip backdrop =
        MakeChip("PictureBackdrop", camera, kit::Icon::PictureBackdrop, "ViewPictureBackdrop", "Backdrop");
    backdrop.button->onClick.AddListener(SKINSHELF_CALL(PictureSaver, ToggleBackdrop, saver));
    saver->_backdropGlyph = backdrop.glyph;
    // "Save as PNG…": the skin picture itself, named with the arms the model draws it with.
    auto* skinFile = logic->AddComponent<SkinFileSaver>();
    skinFile->_title = title;
    // Asks the layout when called, so a later change of skin or arm model is taken into account;
    // false if the model is gone.
    skinFile->_slim = [layout] { return layout && layout->layout() == SkinLayout::Slim; };
    Chip png = MakeChip("SaveSkinFile", files, kit::Icon::Download, "ViewSkinFile", "Save as PNG…");
    png.button->onClick.AddListener(SKINSHELF_CALL(SkinFileSaver, SaveSkinFile, skinFile));
    png.button->rectTransform()->SetSizeDelta({3 * kChipWidth, kChipHeight}); // room for its label
    // The cape row: which cape (a press steps to the next), worn as elytra, add one, delete it.
    auto* capes = logic->AddComponent<CapeChoice>();
    Ref<PlayerCape> worn(model->GetComponent<PlayerCape>());
    capes->_wear = [worn](std::shared_ptr<Texture2D> cape, bool asElytra) {
        if (worn) worn->Wear(std::move(cape), asElytra);
    };
    // Names the skin on display as a text key. The prefix keeps an own skin and a catalogue skin
    // with the same number apart, as in "own:7" and "skin:7". Own skins are tested first, and the
    // key is empty while no skin picture is there.
    capes->_skin = []() -> std::string {
        if (!SkinSelector::_instance || !SkinSelector::_instance->SelectedSkinImage()) return {};
        if (const auto& own = SkinSelector::_instance->ShownOwnSkin())
            return "own:" + std::to_string(own->id);
        return "skin:" + std::to_string(SkinSelector::_instance->SelectedSkin().id);
    };
    capes->_onColor = kOn;
    capes->_offColor = kOff;
    Transform* capeRow = MakeRow("Capes", sheet->transform(), kSheetPadding + 3 * (kChipHeight + kChipGap));
    Chip cape = MakeChip("Cape", capeRow, kit::Icon::Cape, nullptr, "No cape");
    cape.button->onClick.AddListener(SKINSHELF_CALL(CapeChoice, Next, capes));
    capes->_caption = cape.label;
    Chip elytra = MakeChip("Elytra", capeRow, kit::Icon::Elytra, "ViewElytra", "Elytra");
    elytra.button->onClick.AddListener(SKINSHELF_CALL(CapeChoice, ToggleElytra, capes));
    capes->_elytraGlyph = elytra.glyph;
    Chip addCape = MakeChip("AddCape", capeRow, kit::Icon::Plus, "CapeAdd", "Add cape");
    addCape.button->onClick.AddListener(SKINSHELF_CALL(CapeChoice, AddCape, capes));
    Chip deleteCape = MakeChip("DeleteCape", capeRow, kit::Icon::Trash, "CapeDelete", "Delete cape");
    deleteCape.button->onClick.AddListener(SKINSHELF_CALL(CapeChoice, DeleteCape, capes));
    capes->_deleteControl = deleteCape.button->gameObject();

    // "My capes": every choice at a glance, own capes first after none; the strip scrolls.
    ScrollRect* strip = kit::MakeScrollList("MyCapes", sheet->transform(), false, kChipGap);
    kit::Place(strip->rectTransform(), {0, 1}, {1, 1}, {0.5f, 1},
               {0, -(kSheetPadding + 4 * (kChipHeight + kChipGap))}, {-2 * kSheetPadding, kChipHeight});
    Ref<GameObject> stripContent(strip->content()->gameObject());
    // Replaces the whole strip with the given entries, in their order. The Ref guards against a
    // strip that is already gone; `capes` can be a plain pointer because the callback is stored in
    // that component.
    capes->_showList = [stripContent, capes](const std::vector<CapeChoice::Entry>& entries) {
        if (!stripContent) return;
        Transform* content = stripContent->transform();
        // Going from last to first keeps the remaining indices valid even if a child leaves at
        // once, and hiding it first keeps it out of sight if it goes later.
        for (int i = content->childCount() - 1; i >= 0; --i) {
            GameObject* old = content->GetChild(i)->gameObject();
            old->SetActive(false);
            Destroy(old);
        }
        for (const CapeChoice::Entry& entry : entries)
            MakeCapeEntry(content, entry, capes);
    };

    // Starts closed, so the first Interact opens it.
    sheet->gameObject()->SetActive(false);

    // The tool row's button between the animation and the paint controls.
    Button* open = kit::MakeIconButton("View", setup.toolRow, kit::Icon::Eye);
    kit::At(open->rectTransform(), {0.5f, 0.5f}, {0, 0}, {style::IconButton, style::IconButton});
    // Sits on the button and not on the sheet, because it must go on receiving Update for the V
    // key while the sheet is inactive.
    auto* panel = open->gameObject()->AddComponent<ViewPanel>();
    panel->_sheet = sheet->gameObject();
    panel->_animations = setup.animations;
    panel->_sideColumns.assign(setup.sideColumns.begin(), setup.sideColumns.end());
    // The same offset and height that placed the sheet: an offset of 200 gives 854. If the sheet's
    // placement changes, this has to change with it.
    panel->_sheetTop = setup.bottomOffset + kSheetHeight;
    panel->_glyph = open->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    open->onClick.AddListener(SKINSHELF_CALL(ViewPanel, Interact, panel));
    open->gameObject()->AddComponent<kit::EscapeWhileShown>()->_shown = sheet->gameObject();
}

} // namespace scenes
