/*
 * Builds the skin editor's controls around the painted model and binds them to one SkinEditor:
 * tool and option columns, palette, undo and redo, colour window, flat texture view and PNG
 * export. A click runs a method of the editor or of a helper component and leaves the button's
 * colours alone. PaintToolbarLook watches the editor's revision number and, when it differs from
 * the last one seen, recolours the controls from the editor's state, so shortcuts and clicks end
 * in the same look. NetPlacement recomputes the texture view's place on each update and tells the
 * editor which part of the screen is left for the model. BuildPaintToolbar creates and wires all
 * of this once and returns the colour picker for its caller to keep.
 */
#include "scenes/preview/PaintToolbar.h"

#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SkinSelector.h"
#include "export/SkinFileSaver.h"
#include "painting/ColourCodes.h"
#include "painting/ColourPicker.h"
#include "painting/SavePathField.h"
#include "painting/SkinEditor.h"
#include "painting/TextureView.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "scenes/kit/EditorIcons.h"
#include "scenes/kit/UiKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

// Also enters the room NetPlacement leaves for the columns, so a change here moves the net and the
// framed model as well as the buttons.
constexpr float kTool = 112;
// With the gap the swatches repeat every 96 units; eight in a row take 8 * 96 - 12 = 756.
constexpr float kSwatch = 84;
constexpr float kSwatchGap = 12;
// The palette sits on the bottom bar; the bar is 132 tall, 48 up from the bottom.
constexpr float kPaletteBottom = 48 + style::ButtonHeight + 20;
// Shared through the header because the scene stacks its hint band on top of the palette with the
// same number.
constexpr float kPaletteHeight = kPaintPaletteHeight;

// Returns the text it was given, so the call can be used inside a longer expression.
Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}

// The image on the button's own object, not its icon child: this is what PaintToolbarLook colours
// to show a choice as lit.
Image* Background(Button* b) {
    return b->gameObject()->GetComponent<Image>();
}

// Each button starts with the kit's brush; EditorButton replaces the sprite afterwards, so the
// brush tool is the one that keeps it.
Button* ToolButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position) {
    Button* b = kit::MakeIconButton(name, parent, kit::Icon::Brush);
    kit::At(b->rectTransform(), anchor, position, {kTool, kTool}, anchor);
    return b;
}

Button* EditorButton(const char* name, Transform* parent, kit::EditorIcon icon, Vector2 anchor,
                     Vector2 position) {
    Button* b = ToolButton(name, parent, anchor, position);
    // The icon is found by its child's name, as undo and redo find theirs for dimming, so the kit
    // has to go on calling it "Icon".
    b->transform()->Find("Icon")->gameObject()->GetComponent<Image>()->SetSprite(kit::EditorIconSprite(icon));
    return b;
}

// Where the texture view sits: in a portrait window above the palette between the two columns of
// buttons (below the model's middle); in a landscape one beside the model, on its right, as large
// as the room between the model and the right column allows.
class NetPlacement : public Component {
    SKINSHELF_COMPONENT(NetPlacement)
public:
    // Its top stays below the model's chest.
    static constexpr float kPortraitNet = 496;
    // Canvas units from the middle of the screen to the net's left edge: the model's half width,
    // arms and a margin included.
    static constexpr float kModelHalf = 360;
    // With less room than this beside the model, a landscape window gets the portrait placement
    // too.
    static constexpr float kSmallestBeside = 400;
    // Caps the net on very large windows, however much room there is.
    static constexpr float kLargest = 1100;
    // The grid switch's row above the net, and the panel's border around it.
    static constexpr float kSwitchRow = 72;
    // Counted on both sides: the portrait panel is 496 + 2 * 16 = 528 wide and 528 + 72 = 600
    // tall.
    static constexpr float kBorder = 16;

    // The frame, with border and switch row; its active state also tells FrameModel whether the
    // net is open.
    Ref<GameObject> _panel;
    // The square picture inside the frame; Place sizes both together so they keep fitting each
    // other.
    Ref<GameObject> _image;
    // Framed above the net while it is open in a portrait window, so both show whole.
    Ref<SkinEditor> _editor;

    // Places the panel once at the start; Update repeats it, so a resized or turned window is
    // followed without a resize event.
    void Start() override { Place(); }
    void Update() override {
        Place();
        // Must follow Place, whose fresh panel rectangle and _beside it reads; the other way round
        // it would frame the model by the previous layout.
        FrameModel();
    }

    // The outcome of the latest Place; false until it has run.
    bool beside() const { return _beside; }

private:
    // Works in canvas units. It first measures the largest square that fits right of the model,
    // then either uses it or falls back to the fixed portrait spot. It runs while the panel is
    // hidden too, so the net opens where it belongs.
    void Place() {
        if (!_panel || !_image) return;
        // At least 1, so a window reporting a zero size causes no division by zero below.
        const float width = float(std::max(1, Screen::Width())),
                    height = float(std::max(1, Screen::Height()));
        // The canvas keeps its height on windows wider than the reference (FitCanvas).
        const bool wide = width / height > style::ReferenceWidth / style::ReferenceHeight;
        // On a wide window the height is pinned to the reference and the width grows with the
        // aspect ratio; otherwise the width is pinned.
        const float canvasWidth = wide ? style::ReferenceHeight * width / height : style::ReferenceWidth;
        // Above the hint's band, which would hide the net's lowest rows.
        const float bottom = kPaletteBottom + kPaletteHeight + kPaintHintGap + kPaintHintHeight + 10;
        // Clears the top bar, which starts 32 down and is one icon button tall, with 24 to spare.
        const float top = style::ReferenceHeight - (32 + style::IconButton + 24);
        // From the model's side to the right column. The column counts as kTool + 36 because its
        // layer buttons reach 36 further into the screen, and 24 is the gap to them. On a narrow
        // canvas this can be negative, which the size test below turns into the portrait
        // placement.
        const float roomAcross =
            canvasWidth / 2 - kModelHalf - (style::Margin + kTool + 36 + 24) - 2 * kBorder;
        const float roomDown = top - bottom - kSwitchRow - 2 * kBorder;
        // The net is square, so the tighter of the two directions decides its side.
        float net = std::min({roomAcross, roomDown, kLargest});
        bool beside = width > height && net >= kSmallestBeside;
        RectTransform* panel = _panel->rectTransform();
        // The panel is centred in the height left over. With 900 between bottom and top and a net
        // of 700, the panel is 700 + 32 + 72 = 804 tall and starts (900 - 804) / 2 = 48 above
        // bottom.
        if (beside) {
            // Whole units here and in the offset below; the panel's height is derived from the
            // rounded side, so frame and picture still agree.
            net = std::floor(net);
            const float panelHeight = net + 2 * kBorder + kSwitchRow;
            kit::Place(panel, {0.5f, 0}, {0.5f, 0}, {0, 0},
                       {kModelHalf, bottom + std::floor((top - bottom - panelHeight) / 2)},
                       {net + 2 * kBorder, panelHeight});
        } else {
            // Here the measured room is dropped for the fixed size, and the panel starts 24 right
            // of the tool column.
            net = kPortraitNet;
            kit::Place(panel, {0, 0}, {0, 0}, {0, 0}, {style::Margin + kTool + 24, bottom},
                       {net + 2 * kBorder, net + 2 * kBorder + kSwitchRow});
        }
        // Inset from the lower left corner by the border, which leaves the switch row plus one
        // border, 88 units, free above the picture.
        kit::At(_image->rectTransform(), {0, 0}, {kBorder, kBorder}, {net, net}, {0, 0});
        _beside = beside;
    }
    bool _beside = false;
    // The area last handed to the editor, in screen pixels; empty when none was. It lets
    // FrameModel call the editor on changes instead of each frame.
    std::optional<Rect> _framed;

    // Works out the free area above the open net and passes it to the editor. Once the net closes
    // or moves beside the model the area is empty, and that is passed on as well, so an earlier
    // frame does not linger.
    void FrameModel() {
        SkinEditor* editor = _editor.Get();
        if (!editor || !_panel) return;
        std::optional<Rect> area;
        if (_panel->activeSelf() && !_beside) {
            const float width = float(std::max(1, Screen::Width())),
                        height = float(std::max(1, Screen::Height()));
            const bool wide = width / height > style::ReferenceWidth / style::ReferenceHeight;
            // Screen pixels per canvas unit, taken from whichever direction the canvas keeps at
            // its reference size. The constants are in canvas units while the panel's world
            // rectangle is in pixels, so they need this factor.
            const float perUnit = wide ? height / style::ReferenceHeight : width / style::ReferenceWidth;
            const Rect panel = _panel->rectTransform()->WorldRect();
            // The same width is kept free on the left and the right, so the area stays centred on
            // the screen.
            const float side = (style::Margin + kTool + 24) * perUnit;
            // The panel's upper edge plus a gap of 12, since y grows upwards here.
            const float from = panel.y + panel.height + 12 * perUnit;
            const float to = height - (32 + style::IconButton + 24 + 12) * perUnit;
            // A window too short to leave room above the net yields no area rather than one of
            // negative height.
            if (to > from) area = Rect{side, from, width - 2 * side, to - from};
        }
        // Equal presence is tested first, so _framed is read only when both hold an area.
        // Differences under a pixel count as the same, which keeps rounding noise from reframing
        // the model on each update.
        const bool same =
            area.has_value() == _framed.has_value() &&
            (!area || (std::abs(area->y - _framed->y) < 1 && std::abs(area->height - _framed->height) < 1 &&
                       std::abs(area->width - _framed->width) < 1));
        if (same) return;
        editor->FrameModelIn(area);
        _framed = area;
    }
};

// The path field of "Save as PNG…": a window with the proposed file, Save (Return) and Cancel
// (Escape), the reason of a failed try under the field.
SavePathField* BuildSavePathField(Transform* overlay) {
    // These texts are looked up once, while the window is built, with English as the fallback; the
    // labels passed to Localized carry their key instead.
    GameObject* window =
        kit::MakePopUp("SavePathField", overlay, LocalizationManager::TextOr("ViewSkinFile", "Save as PNG…"),
                       LocalizationManager::TextOr("EditorSavePathText", "Where shall the picture go?"));
    Transform* card = window->transform()->Find("Card");
    card->gameObject()->rectTransform()->SetSizeDelta({880, 700});
    Text* message = card->Find("Message")->gameObject()->GetComponent<Text>();
    // The card's 700 units are stacked from the bottom: error text 200 to 320, path field 330 to
    // 450, message 520 to 550. Moving one means checking its neighbours.
    kit::Fill(message->rectTransform(), 56, 56, 150, 520);
    InputField* path = kit::MakeInputField("Path", card, "~/Pictures/Skinshelf/skin.png");
    kit::At(path->rectTransform(), {0.5f, 0}, {0, 330}, {768, 120}, {0.5f, 0});
    // A path is one long word: it breaks where it must.
    path->textComponent()->SetBreakLongWords(true);
    Text* error =
        kit::MakeText("Error", card, "", style::CaptionSize - 4, style::Danger, TextAnchor::UpperCenter);
    // Ends 10 units below the field, so a long reason has 120 units to wrap in before it comes
    // near the buttons.
    kit::At(error->rectTransform(), {0.5f, 0}, {0, 200}, {768, 120}, {0.5f, 0});
    error->SetBreakLongWords(true);
    auto* field = window->AddComponent<SavePathField>();
    field->_window = window;
    field->_path = path;
    field->_error = error;
    Button* save =
        kit::AddPopUpButton(window, "Save", LocalizationManager::TextOr("EditorSavePathSave", "Save"));
    KeyShortcut::On(save, {KeyCode::Return});
    save->onClick.AddListener(SKINSHELF_CALL(SavePathField, Confirm, field));
    Button* cancel = kit::AddPopUpButton(
        window, "Cancel", LocalizationManager::TextOr("MySkinsCancel", "Cancel"), style::SurfaceRaised);
    cancel->onClick.AddListener(SKINSHELF_CALL(SavePathField, Cancel, field));
    KeyShortcut::On(cancel, {KeyCode::Escape});
    // The caller gets the component rather than the window, because it opens the field by calling
    // Ask.
    return field;
}

// A tool's name and key, shown beside its button while the mouse rests on it (touch screens
// have no hover; their users learn the tools by their icons).
class HoverTip : public Component {
    SKINSHELF_COMPONENT(HoverTip)
public:
    Ref<GameObject> _button;
    Ref<GameObject> _tip;
    Ref<Text> _label;
    // The localisation key, the English name used when the key has no text, and the shortcut,
    // which may be empty.
    std::string _key, _name, _shortcut;

    // Polls the mouse instead of relying on enter and leave events, so the tip also goes away when
    // a window opens over a resting mouse.
    void LateUpdate() override {
        if (!_button || !_tip) return;
        bool over = false;
        // A finger on the screen hides the tip even on a device that has a mouse as well.
        if (Input::MouseHovers() && Input::TouchCount() == 0) {
            Vector2 p = Input::MousePosition();
            EventSystem* events = EventSystem::Current();
            // Without an event system there is no hit, and so no tip.
            GameObject* top = events ? events->Raycast(p) : nullptr;
            // Only when the button itself is under the mouse, not a window over it.
            over = _button->rectTransform()->WorldRect().Contains(p) && top &&
                   (top == _button.Get() || top->transform()->IsChildOf(_button->transform()));
        }
        // Looked up again while the mouse is over the button, so the tip follows the current
        // language. The eraser reads "Eraser  (E)" in English; an empty shortcut leaves the name
        // alone.
        if (over && _label)
            _label->SetText(LocalizationManager::TextOr(_key, _name) +
                            (_shortcut.empty() ? "" : "  (" + _shortcut + ")"));
        // Switches only on a change, not on each frame.
        if (_tip->activeSelf() != over) _tip->SetActive(over);
    }
};

// Gives a button its hover tip, on the side `side` points to (+1 right, -1 left, 0 below).
void AddTip(Button* b, const char* key, const char* name, const char* shortcut, int side) {
    // A child of the button, so it moves with it and needs no placing of its own later.
    Image* tip = kit::MakePanel("Tip", b->transform(), style::Rgb(0x1B1830, 0.94f), 16);
    const float width = 420, height = 64;
    // At 420 units the tip is far wider than a button. The case below the button therefore lines
    // up the right edges and grows to the left, which keeps the tips of undo and redo on the
    // screen at the right end of the top bar.
    if (side > 0)
        kit::At(tip->rectTransform(), {1, 0.5f}, {16, 0}, {width, height}, {0, 0.5f});
    else if (side < 0)
        kit::At(tip->rectTransform(), {0, 0.5f}, {-16, 0}, {width, height}, {1, 0.5f});
    else
        kit::At(tip->rectTransform(), {1, 0}, {0, -12}, {width, height}, {1, 1});
    // The tip covers neighbouring controls and must not take presses meant for them.
    tip->SetRaycastTarget(false);
    Text* label = kit::MakeText("Label", tip->transform(), name, style::CaptionSize - 4, style::Text,
                                TextAnchor::MiddleCenter);
    kit::Fill(label->rectTransform(), 12, 12, 0, 0);
    label->SetRaycastTarget(false);
    // Sits on the button and not on the tip, so that it is not switched off together with the tip
    // it has to show again.
    auto* hover = b->gameObject()->AddComponent<HoverTip>();
    hover->_button = b->gameObject();
    hover->_tip = tip->gameObject();
    hover->_label = label;
    hover->_key = key;
    hover->_name = name;
    hover->_shortcut = shortcut;
    tip->gameObject()->SetActive(false);
}

// One swatch: a rounded colour with a ring that shows when it is the paint colour.
struct Swatch {
    // The swatch's outer object: it carries the button and any action component, and the colour is
    // its child.
    Ref<Image> ring;
    Ref<Image> colour;
    Ref<Button> button;
};

// The ring is the whole square and the colour lies 7 units inside it, so a swatch of 84 shows a
// colour of 70. The ring starts clear and becomes visible when PaintToolbarLook colours it.
Swatch MakeSwatch(const std::string& name, Transform* parent, Vector2 position, float size) {
    Swatch s;
    Image* ring = kit::MakePanel(name, parent, style::Clear, size / 2 - 8);
    kit::At(ring->rectTransform(), {0, 1}, position, {size, size}, {0, 1});
    Image* colour = kit::MakePanel("Colour", ring->transform(), style::Text, size / 2 - 16);
    kit::Fill(colour->rectTransform(), 7, 7, 7, 7);
    // Presses pass through to the ring's object, where the button is.
    colour->SetRaycastTarget(false);
    auto* button = ring->gameObject()->AddComponent<Button>();
    // The button's own feedback goes to the colour, which leaves the ring free to mean "chosen".
    button->SetTargetGraphic(colour);
    s.ring = ring;
    s.colour = colour;
    s.button = button;
    return s;
}

// Keeps every control's look in step with the editor: the chosen tool, size and layer lit, the
// toggles, the colours, undo and redo dimmed when there is nothing to step to.
class PaintToolbarLook : public Component {
    SKINSHELF_COMPONENT(PaintToolbarLook)
public:
    Ref<SkinEditor> _editor;
    // Indexed by the numeric value of PaintTool, so the table of tools in BuildPaintToolbar has to
    // keep the order of that enum.
    std::array<Ref<Image>, 5> _tools;
    // Index i stands for brush size i + 1.
    std::array<Ref<Image>, 3> _sizes;
    // Indexed by the numeric value of LayerMode.
    std::array<Ref<Image>, 3> _layers;
    Ref<Image> _mirror, _lock;
    Ref<Image> _partsButton;
    Ref<GameObject> _partsPanel;
    // The part switches and the boxes they show or hide.
    std::vector<std::pair<Ref<Image>, std::string>> _parts;
    // The icons, unlike the entries above, which are button backgrounds: these two are dimmed
    // rather than lit.
    Ref<Image> _undo, _redo;
    Ref<Image> _current;
    Ref<Text> _currentCode;
    std::vector<Swatch> _defaults, _recent;

    void LateUpdate() override {
        // Does nothing until the revision moves. A new piece of editor state shown here must
        // therefore raise the revision when it changes, or the controls go stale.
        if (!_editor || _editor->revision() == _seen) return;
        _seen = _editor->revision();
        // The shared rule for on and off; the toggles pass gold so they stand apart from the
        // one-of-several choices.
        auto lit = [](Ref<Image>& image, bool on, Color onColour = style::Accent) {
            if (image) image->SetColor(on ? onColour : style::SurfaceRaised);
        };
        for (int i = 0; i < 5; ++i)
            lit(_tools[i], int(_editor->tool()) == i);
        for (int i = 0; i < 3; ++i)
            lit(_sizes[i], _editor->brushSize() == i + 1);
        for (int i = 0; i < 3; ++i)
            lit(_layers[i], int(_editor->layerMode()) == i);
        lit(_mirror, _editor->mirror(), style::Gold);
        lit(_partsButton, _editor->partsPanelOpen());
        // The panel follows the editor's flag and is not opened by its button directly, so each
        // way of changing the flag shows.
        if (_partsPanel && _partsPanel->activeSelf() != _editor->partsPanelOpen())
            _partsPanel->SetActive(_editor->partsPanelOpen());
        for (auto& [image, object] : _parts)
            lit(image, _editor->PartShown(object));
        lit(_lock, _editor->lockTransparency(), style::Gold);
        SkinDocument* doc = _editor->document();
        auto dim = [](Ref<Image>& icon, bool on) {
            if (icon) icon->SetColor(on ? style::Text : style::Rgb(0xF4F3FA, 0.3f));
        };
        // With no document yet both icons are dimmed, as with an empty history.
        dim(_undo, doc && doc->CanUndo());
        dim(_redo, doc && doc->CanRedo());
        Color32 chosen = _editor->colour();
        if (_current) _current->SetColor(ToColor(chosen));
        if (_currentCode) _currentCode->SetText(HexColour(chosen));
        const auto& palette = SkinEditor::DefaultPalette();
        // Reads the palette without a bounds check: it needs at least as many colours as there are
        // default swatches, sixteen here.
        for (size_t i = 0; i < _defaults.size(); ++i)
            Show(_defaults[i], palette[i], true, chosen);
        const auto& recent = _editor->recentColours();
        // The recent list may be shorter than the row. With three recent colours, swatches 0 to 2
        // show them and the rest are drawn faint and disabled.
        for (size_t i = 0; i < _recent.size(); ++i)
            Show(_recent[i], i < recent.size() ? recent[i] : Color32{0, 0, 0, 0}, i < recent.size(), chosen);
    }

private:
    // Tests the ring alone because MakeSwatch fills all three references together. The chosen
    // colour is matched by value, so a default and a recent swatch of the same colour are both
    // ringed.
    static void Show(Swatch& s, Color32 c, bool present, Color32 chosen) {
        if (!s.ring) return;
        s.colour->SetColor(present ? ToColor(c) : style::Rgb(0xFFFFFF, 0.06f));
        s.ring->SetColor(present && c == chosen ? style::Text : style::Clear);
        s.button->SetInteractable(present);
    }
    // A value no ordinary revision count has reached, so the first LateUpdate with an editor
    // colours everything.
    uint64_t _seen = ~0ull;
};

// A palette swatch's action: its default colour, or the recent colour in its place.
class PaletteChoice : public Component {
    SKINSHELF_COMPONENT(PaletteChoice)
public:
    Ref<SkinEditor> _editor;
    // Each swatch sets one of the two indices; -1 marks the other as unused.
    int _default = -1;
    int _recent = -1;
    // Looks the colour up at the moment of the click. A recent swatch therefore stands for a place
    // in the list and gives whatever colour has moved there since it was built.
    void Choose() {
        if (!_editor) return;
        if (_default >= 0) _editor->SetColour(SkinEditor::DefaultPalette()[size_t(_default)]);
        const auto& recent = _editor->recentColours();
        // A place the list does not reach yet is ignored.
        if (_recent >= 0 && size_t(_recent) < recent.size()) _editor->SetColour(recent[size_t(_recent)]);
    }
};

// Buttons that pick one of several values.
class EditorChoice : public Component {
    SKINSHELF_COMPONENT(EditorChoice)
public:
    Ref<SkinEditor> _editor;
    // Receives the editor at the time of the click, so the function need not keep a reference to
    // it.
    std::function<void(SkinEditor&)> _choose;
    void Choose() {
        if (_editor && _choose) _choose(*_editor);
    }
};

// Hangs the action on the button as a component and returns the button. The operation is a name
// passed along with the listener; what runs is the given function, so "UseBrush" ends in SetTool
// with the brush.
Button* Choice(Button* b, SkinEditor* editor, const char* operation,
               std::function<void(SkinEditor&)> choose) {
    auto* c = b->gameObject()->AddComponent<EditorChoice>();
    c->_editor = editor;
    c->_choose = std::move(choose);
    b->onClick.AddListener(std::string("SkinEditor.") + operation,
                           [ref = Ref<EditorChoice>(c)] { ref->Choose(); });
    return b;
}

// Builds the window hidden and hands the picker out through pickerOut, because the return value is
// the window's object.
GameObject* BuildColourWindow(Transform* overlay, SkinEditor* editor, ColourPicker*& pickerOut) {
    // Covers the whole overlay behind the card and is the object that is shown and hidden as the
    // window.
    Image* scrim = kit::MakePanel("ColourWindow", overlay, style::Scrim, 0);
    kit::Fill(scrim->rectTransform());
    Image* card = kit::MakePanel("Card", scrim->transform(), style::Surface, 40);
    kit::At(card->rectTransform(), {0.5f, 0.5f}, {0, 0}, {880, 1000});
    Text* title = kit::MakeText("Title", card->transform(), "Colour", style::HeadingSize, style::Text,
                                TextAnchor::MiddleCenter);
    title->SetBold(true);
    kit::Top(title->rectTransform(), 110, 24);
    Localized(title, "EditorColourTitle");

    GameObject* squareObject = kit::MakeRect("Square", card->transform());
    // Square and strip share one row of the 880 card: 56 + 620, a gap of 28, then 120 + 56. They
    // end 770 from the top, 36 above the lower row.
    kit::At(squareObject->rectTransform(), {0, 1}, {56, -150}, {620, 620}, {0, 1});
    auto* square = squareObject->AddComponent<RawImage>();
    GameObject* stripObject = kit::MakeRect("Hue", card->transform());
    kit::At(stripObject->rectTransform(), {1, 1}, {-56, -150}, {120, 620}, {1, 1});
    auto* strip = stripObject->AddComponent<RawImage>();

    Image* marker = kit::MakePanel("Marker", squareObject->transform(), style::Text, 22);
    marker->rectTransform()->SetSizeDelta({48, 48});
    // The markers lie over the areas that are pressed and dragged, so they must let presses
    // through.
    marker->SetRaycastTarget(false);
    Image* dot = kit::MakePanel("Dot", marker->transform(), style::Rgb(0x000000), 14);
    kit::Fill(dot->rectTransform(), 10, 10, 10, 10);
    dot->SetRaycastTarget(false);
    Image* hueMarker = kit::MakePanel("Marker", stripObject->transform(), style::Text, 6);
    hueMarker->rectTransform()->SetSizeDelta({24, 16});
    hueMarker->SetRaycastTarget(false);

    Image* preview = kit::MakePanel("Preview", card->transform(), style::Text, 24);
    kit::At(preview->rectTransform(), {0, 0}, {56, 64}, {130, 130}, {0, 0});
    preview->SetRaycastTarget(false);
    InputField* hex = kit::MakeInputField("Hex", card->transform(), "#RRGGBB");
    // Starts at 210 and ends at 530; the Done button begins at 880 - 56 - 240 = 584.
    kit::At(hex->rectTransform(), {0, 0}, {56 + 130 + 24, 64}, {320, 130}, {0, 0});
    // More than the 7 characters of "#RRGGBB", so a slightly longer paste is not cut off here.
    hex->SetCharacterLimit(16);
    // A tap selects the code, so a typed or pasted one replaces it.
    hex->SetSelectAllOnFocus(true);
    Color selected = style::Accent;
    selected.a = 0.45f;
    Image* selection = kit::MakePanel("Selection", hex->transform(), selected, 12);
    kit::Fill(selection->rectTransform(), 18, 18, 30, 30);
    selection->SetRaycastTarget(false);
    // First among the field's children, so the highlight is drawn behind the text.
    selection->transform()->SetAsFirstSibling();
    hex->SetSelectionGraphic(selection);
    Button* done = kit::MakeButton("Done", card->transform(), "Done");
    kit::At(done->rectTransform(), {1, 0}, {-56, 64}, {240, 130}, {1, 0});
    Localized(done->transform()->Find("Label")->gameObject()->GetComponent<Text>(), "EditorColourDone");

    auto* picker = scrim->gameObject()->AddComponent<ColourPicker>();
    picker->_editor = editor;
    picker->_window = scrim->gameObject();
    picker->_square = square;
    picker->_hueStrip = strip;
    picker->_squareMarker = marker->gameObject();
    picker->_hueMarker = hueMarker->gameObject();
    picker->_hex = hex;
    picker->_preview = preview;
    // One component serves both areas; the flag tells it whether a press sets the hue or a point
    // in the square.
    for (auto [object, hue] : {std::pair{squareObject, false}, {stripObject, true}}) {
        auto* area = object->AddComponent<ColourPickerArea>();
        area->_picker = picker;
        area->_hue = hue;
        // The raw image is the raycast target that takes the presses.
        object->GetComponent<RawImage>()->SetRaycastTarget(true);
    }
    done->onClick.AddListener(SKINSHELF_CALL(ColourPicker, Close, picker));
    // The caller needs the picker to let the current colour's swatch open this window.
    pickerOut = picker;
    scrim->gameObject()->SetActive(false);
    return scrim->gameObject();
}

} // namespace

// The look component comes first, since each section below registers its images with it. The
// long-lived components sit on the canvas and not on the panels, which are switched off at times.
ColourPicker* BuildPaintToolbar(const PaintToolbarSlots& slots, SkinEditor* editor) {
    Transform* canvas = slots.canvas;
    auto* look = canvas->gameObject()->AddComponent<PaintToolbarLook>();
    look->_editor = editor;

    // The tools, down the left edge below the top bar.
    GameObject* left = kit::MakeRect("Tools", canvas);
    kit::Place(left->rectTransform(), {0, 1}, {0, 1}, {0, 1}, {style::Margin, -200}, {kTool, 800});
    struct ToolDef {
        const char* name;
        PaintTool tool;
        int icon; // -1: the kit's brush
        const char* operation;
        const char* tipKey;
        const char* shortcut;
    };
    // Row order is both the order on the screen and the index in look->_tools, so it must match
    // the values of PaintTool.
    const ToolDef tools[] = {
        {"Brush", PaintTool::Brush, -1, "UseBrush", "EditorToolBrush", "B"},
        {"Eraser", PaintTool::Eraser, int(kit::EditorIcon::Eraser), "UseEraser", "EditorToolEraser", "E"},
        {"Eyedropper", PaintTool::Eyedropper, int(kit::EditorIcon::Eyedropper), "UseEyedropper",
         "EditorToolEyedropper", "I"},
        {"Fill", PaintTool::Fill, int(kit::EditorIcon::Fill), "UseFill", "EditorToolFill", "F"},
        {"Shade", PaintTool::Shade, int(kit::EditorIcon::Shade), "UseShade", "EditorToolShade", "D"}};
    // Runs downwards in steps of 128: the tools start at 0, -128 and so on to -512, mirror at -664
    // after the extra gap, lock at -792.
    float y = 0;
    for (int i = 0; i < 5; ++i) {
        const ToolDef& t = tools[i];
        Button* b = t.icon < 0
                        ? ToolButton(t.name, left->transform(), {0.5f, 1}, {0, y})
                        : EditorButton(t.name, left->transform(), kit::EditorIcon(t.icon), {0.5f, 1}, {0, y});
        // Copied for the lambda, because t refers to a local table that is gone when the click
        // comes.
        PaintTool tool = t.tool;
        Choice(b, editor, t.operation, [tool](SkinEditor& e) { e.SetTool(tool); });
        AddTip(b, t.tipKey, t.name, t.shortcut, 1);
        look->_tools[i] = Background(b);
        y -= kTool + 16;
    }
    y -= 24;
    Button* mirror = EditorButton("Mirror", left->transform(), kit::EditorIcon::Mirror, {0.5f, 1}, {0, y});
    // A toggle calls the editor directly; it needs no stored value as the choices do.
    mirror->onClick.AddListener(SKINSHELF_CALL(SkinEditor, ToggleMirror, editor));
    AddTip(mirror, "EditorToolMirror", "Mirror", "M", 1);
    look->_mirror = Background(mirror);
    y -= kTool + 16;
    Button* lock = EditorButton("Lock", left->transform(), kit::EditorIcon::Lock, {0.5f, 1}, {0, y});
    lock->onClick.AddListener(SKINSHELF_CALL(SkinEditor, ToggleLock, editor));
    AddTip(lock, "EditorToolLock", "Lock transparency", "L", 1);
    look->_lock = Background(lock);

    // Brush sizes and layers down the right edge.
    GameObject* right = kit::MakeRect("Options", canvas);
    kit::Place(right->rectTransform(), {1, 1}, {1, 1}, {1, 1}, {-style::Margin, -200}, {kTool, 800});
    // Starts over for the right column: sizes at 0, -128 and -256, layers from -408 in steps of
    // 96.
    y = 0;
    const kit::EditorIcon sizes[] = {kit::EditorIcon::Size1, kit::EditorIcon::Size2, kit::EditorIcon::Size3};
    for (int i = 0; i < 3; ++i) {
        std::string name = "Size" + std::to_string(i + 1);
        Button* b = EditorButton(name.c_str(), right->transform(), sizes[i], {0.5f, 1}, {0, y});
        Choice(b, editor, "SetBrushSize", [i](SkinEditor& e) { e.SetBrushSize(i + 1); });
        static const char* const keys[] = {"EditorToolSize1", "EditorToolSize2", "EditorToolSize3"};
        static const char* const names[] = {"Brush size 1", "Brush size 2", "Brush size 3"};
        static const char* const shortcuts[] = {"1", "2", "3"};
        AddTip(b, keys[i], names[i], shortcuts[i], -1);
        look->_sizes[i] = Background(b);
        y -= kTool + 16;
    }
    y -= 24;
    const std::pair<const char*, const char*> layers[] = {
        {"Auto", "EditorLayerAuto"}, {"Base", "EditorLayerBase"}, {"Outer", "EditorLayerOuter"}};
    for (int i = 0; i < 3; ++i) {
        Button* b = kit::MakeButton(std::string("Layer") + layers[i].first, right->transform(),
                                    layers[i].first, style::SurfaceRaised);
        // Wider than the column, so they reach into the screen rather than over its edge.
        kit::At(b->rectTransform(), {1, 1}, {0, y}, {kTool + 36, 84}, {1, 1});
        Text* label = b->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        label->SetFontSize(style::CaptionSize - 4);
        kit::Fill(label->rectTransform(), 4, 4, 0, 0);
        Localized(label, layers[i].second);
        // The loop index is cast to the enum, so the labels above must stay in the order of
        // LayerMode.
        LayerMode mode = LayerMode(i);
        Choice(b, editor, "SetLayerMode", [mode](SkinEditor& e) { e.SetLayerMode(mode); });
        look->_layers[i] = Background(b);
        y -= 84 + 12;
    }

    // The part switches: a button under the layers opens a card of them beside the column.
    Button* parts = kit::MakeButton("Parts", right->transform(), "Parts", style::SurfaceRaised);
    // y is -696 here and stays so: this button sits at -708, Net at -804 and PNG at -900, each a
    // further 96 down.
    kit::At(parts->rectTransform(), {1, 1}, {0, y - 12}, {kTool + 36, 84}, {1, 1});
    {
        Text* label = parts->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        label->SetFontSize(style::CaptionSize - 4);
        kit::Fill(label->rectTransform(), 4, 4, 0, 0);
        Localized(label, "EditorParts");
    }
    parts->onClick.AddListener(SKINSHELF_CALL(SkinEditor, TogglePartsPanel, editor));
    AddTip(parts, "EditorPartsTip", "Show or hide parts", "P", -1);
    look->_partsButton = Background(parts);
    Image* card = kit::MakePanel("PartsPanel", canvas, style::Rgb(0x1B1830, 0.9f), 28);
    const float rowH = 76, cardW = 520;
    // Leaves 24 units to the wider layer buttons, which reach kTool + 36 from the margin. The
    // height is seven rows of 76, one of headings and six of parts, plus 12 above and below.
    kit::Place(card->rectTransform(), {1, 1}, {1, 1}, {1, 1}, {-style::Margin - kTool - 60, -200},
               {cardW, 24 + 7 * rowH});
    const std::pair<const char*, const char*> columns[] = {{"EditorLayerBase", "Base"},
                                                           {"EditorLayerOuter", "Outer"}};
    for (int c = 0; c < 2; ++c) {
        Text* head =
            kit::MakeText(std::string("Head") + columns[c].second, card->transform(), columns[c].second,
                          style::CaptionSize - 6, style::TextMuted, TextAnchor::MiddleCenter);
        // The columns start at 240 and 376; the switches below use the same sum, so headings and
        // switches stay aligned.
        kit::At(head->rectTransform(), {0, 1}, {240 + float(c) * 136.0f, -12}, {128, rowH}, {0, 1});
        Localized(head, columns[c].first);
    }
    struct PartRow {
        const char* key;
        const char* name;
        const char* base;
        const char* outer;
    };
    // The last two names are what the editor receives in TogglePart and PartShown, so they are
    // identifiers and not labels; the first two are the visible ones.
    const PartRow rows[] = {{"EditorPartHead", "Head", "Head", "Hat"},
                            {"EditorPartBody", "Body", "Body", "Jacket"},
                            {"EditorPartRightArm", "Right arm", "RightArm", "RightSleeve"},
                            {"EditorPartLeftArm", "Left arm", "LeftArm", "LeftSleeve"},
                            {"EditorPartRightLeg", "Right leg", "RightLeg", "RightPants"},
                            {"EditorPartLeftLeg", "Left leg", "LeftLeg", "LeftPants"}};
    for (int r = 0; r < 6; ++r) {
        // The extra 1 skips the heading row: the first part starts at -88 and the last ends at
        // -544, 12 above the card's edge.
        const float rowY = -12 - float(r + 1) * rowH;
        Text* name = kit::MakeText(std::string("Name") + rows[r].base, card->transform(), rows[r].name,
                                   style::CaptionSize - 6, style::Text, TextAnchor::MiddleLeft);
        kit::At(name->rectTransform(), {0, 1}, {24, rowY}, {216, rowH}, {0, 1});
        Localized(name, rows[r].key);
        for (int c = 0; c < 2; ++c) {
            std::string object = c == 0 ? rows[r].base : rows[r].outer;
            Button* b = kit::MakeButton(object, card->transform(), "", style::SurfaceRaised);
            kit::At(b->rectTransform(), {0, 1}, {240 + float(c) * 136.0f, rowY - 8}, {128, rowH - 16},
                    {0, 1});
            // The name is captured by value because the loop's string is gone before any click.
            Choice(b, editor, "TogglePart", [object](SkinEditor& e) { e.TogglePart(object); });
            // Kept with the very name the switch toggles, so PartShown is asked about the same
            // box.
            look->_parts.push_back({Background(b), object});
        }
    }
    look->_partsPanel = card->gameObject();
    card->gameObject()->SetActive(false);

    // The texture view: the flat net (V, or the Net button under Parts); its grid switch sits on
    // its top edge.
    Button* netButton = kit::MakeButton("Net", right->transform(), "Net", style::SurfaceRaised);
    kit::At(netButton->rectTransform(), {1, 1}, {0, y - 12 - 96}, {kTool + 36, 84}, {1, 1});
    {
        Text* label = netButton->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        label->SetFontSize(style::CaptionSize - 4);
        kit::Fill(label->rectTransform(), 4, 4, 0, 0);
        Localized(label, "EditorNet");
    }
    AddTip(netButton, "EditorNetTip", "Texture view", "V", -1);
    Image* netPanel = kit::MakePanel("TextureView", canvas, style::Rgb(0x1B1830, 0.92f), 24);
    GameObject* netImageObject = kit::MakeRect("Image", netPanel->transform());
    // Placed by NetPlacement: beside the model in a landscape window, else between the two
    // columns of buttons, so none of them is covered.
    auto* placement = canvas->gameObject()->AddComponent<NetPlacement>();
    placement->_panel = netPanel->gameObject();
    placement->_image = netImageObject;
    placement->_editor = editor;
    auto* netImage = netImageObject->AddComponent<RawImage>();
    // The picture takes the presses; the grid and the outline over it are its children and let
    // them through.
    netImage->SetRaycastTarget(true);
    GameObject* gridObject = kit::MakeRect("Grid", netImageObject->transform());
    kit::Fill(gridObject->rectTransform());
    auto* gridImage = gridObject->AddComponent<RawImage>();
    gridImage->SetRaycastTarget(false);
    GameObject* outlineObject = kit::MakeRect("Outline", netImageObject->transform());
    auto* outlineImage = outlineObject->AddComponent<RawImage>();
    outlineImage->SetRaycastTarget(false);
    outlineObject->SetActive(false);
    Button* gridButton = kit::MakeButton("GridSwitch", netPanel->transform(), "Grid", style::SurfaceRaised);
    // Its 60 units end 68 below the panel's edge, inside the 88 free above the picture.
    kit::At(gridButton->rectTransform(), {1, 1}, {-16, -8}, {180, 60}, {1, 1});
    {
        Text* label = gridButton->transform()->Find("Label")->gameObject()->GetComponent<Text>();
        label->SetFontSize(style::CaptionSize - 6);
        Localized(label, "EditorGrid");
    }
    // On the canvas, since the panel it shows and hides starts inactive.
    auto* view = canvas->gameObject()->AddComponent<TextureView>();
    view->_panel = netPanel->gameObject();
    view->_image = netImage;
    view->_grid = gridImage;
    view->_outline = outlineImage;
    gridButton->onClick.AddListener(SKINSHELF_CALL(TextureView, ToggleGrid, view));
    netButton->onClick.AddListener(SKINSHELF_CALL(TextureView, Toggle, view));
    // The link back: the editor reaches the view through this, while the button above toggles the
    // view directly.
    editor->_textureView = view;
    netPanel->gameObject()->SetActive(false);

    // "Save as PNG…": the painting as it is now, named after the skin, into the pictures album.
    Button* png = kit::MakeButton("SaveSkinFile", right->transform(), "PNG", style::SurfaceRaised);
    kit::At(png->rectTransform(), {1, 1}, {0, y - 12 - 2 * 96}, {kTool + 36, 84}, {1, 1});
    png->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetFontSize(style::CaptionSize - 4);
    auto* skinFile = canvas->gameObject()->AddComponent<SkinFileSaver>();
    // Taken once while the scene is built, so the file keeps the name of the skin that was opened
    // even if the selection changes later.
    std::string title = SkinSelector::_instance ? SkinSelector::_instance->ShownTitle() : std::string();
    skinFile->_title = [title] { return title; };
    // The lambdas hold a checked reference; if the editor is gone they answer "not slim" and no
    // picture.
    Ref<SkinEditor> ed(editor);
    skinFile->_slim = [ed] { return ed && ed->net().layout() == NetLayout::Slim; };
    skinFile->_picture = [ed]() -> std::shared_ptr<Texture2D> { return ed ? ed->PaintedSkin() : nullptr; };
    // Without a save dialog of the desktop, the path field asks where.
    Ref<SavePathField> field(BuildSavePathField(slots.overlay));
    skinFile->_askWhere = [field](const std::filesystem::path& proposed, std::shared_ptr<Texture2D> picture) {
        // The picture is moved into the field, which has to hold it until the user confirms or
        // cancels.
        if (field) field->Ask(proposed, std::move(picture));
    };
    png->onClick.AddListener(SKINSHELF_CALL(SkinFileSaver, SaveSkinFile, skinFile));
    AddTip(png, "ViewSkinFile", "Save as PNG…", "", -1);

    // Undo and redo at the right end of the top bar.
    Button* redo = EditorButton("Redo", slots.topBar, kit::EditorIcon::Redo, {1, 0.5f}, {-style::Margin, 0});
    redo->onClick.AddListener(SKINSHELF_CALL(SkinEditor, RedoStep, editor));
    Button* undo = EditorButton("Undo", slots.topBar, kit::EditorIcon::Undo, {1, 0.5f},
                                {-style::Margin - kTool - 16, 0});
    // Undo stands one button and a gap of 16 left of redo, 128 units in all.
    undo->onClick.AddListener(SKINSHELF_CALL(SkinEditor, UndoStep, editor));
    AddTip(undo, "EditorToolUndo", "Undo", "Ctrl+Z", 0);
    AddTip(redo, "EditorToolRedo", "Redo", "Ctrl+Y", 0);
    // The icon and not the background, since the look dims the symbol itself.
    look->_undo = undo->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    look->_redo = redo->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    // The top bar's icons sit in the middle of their rows, not at the top like the columns'.
    for (Button* b : {undo, redo})
        b->rectTransform()->SetPivot({1, 0.5f});

    // The palette: the chosen colour (it opens the colour window), the sixteen defaults, the recent.
    Image* palette = kit::MakePanel("Palette", canvas, style::Rgb(0x1B1830, 0.72f), 36);
    kit::Place(palette->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, kPaletteBottom},
               {-2 * style::Margin, kPaletteHeight});
    ColourPicker* picker = nullptr;
    // Comes before the swatch below, whose listener needs the picker this call fills in.
    BuildColourWindow(slots.overlay, editor, picker);

    Swatch current = MakeSwatch("Current", palette->transform(), {24, -20}, 168);
    current.button->onClick.AddListener(SKINSHELF_CALL(ColourPicker, Open, picker));
    // Ringed for good: the look updates this swatch's colour but holds no reference to its ring.
    current.ring->SetColor(style::Text);
    look->_current = current.colour;
    Text* code = kit::MakeText("Code", palette->transform(), "#000000", style::CaptionSize - 2,
                               style::TextMuted, TextAnchor::MiddleCenter);
    kit::At(code->rectTransform(), {0, 1}, {24, -20 - 168 - 8}, {168, 48}, {0, 1});
    look->_currentCode = code;

    const float gridX = 24 + 168 + 32;
    for (int i = 0; i < 16; ++i) {
        // Eight to a row: the integer division gives the row and the remainder the column. Swatch
        // 9 lands at x = 224 + 96 = 320 and y = -20 - 96 = -116.
        float x = gridX + float(i % 8) * (kSwatch + kSwatchGap),
              sy = -20 - float(i / 8) * (kSwatch + kSwatchGap);
        Swatch s = MakeSwatch("Colour" + std::to_string(i), palette->transform(), {x, sy}, kSwatch);
        auto* choice = s.ring->gameObject()->AddComponent<PaletteChoice>();
        choice->_editor = editor;
        // Only the default index is set, so Choose skips the recent list.
        choice->_default = i;
        s.button->onClick.AddListener(SKINSHELF_CALL(PaletteChoice, Choose, choice));
        look->_defaults.push_back(s);
    }
    for (int i = 0; i < int(SkinEditor::kRecentCount); ++i) {
        // Below the two default rows with 20 extra to set it apart: -20 - 192 - 20 = -232.
        float x = gridX + float(i) * (kSwatch + kSwatchGap), sy = -20 - 2 * (kSwatch + kSwatchGap) - 20;
        Swatch s = MakeSwatch("Recent" + std::to_string(i), palette->transform(), {x, sy}, kSwatch);
        auto* choice = s.ring->gameObject()->AddComponent<PaletteChoice>();
        choice->_editor = editor;
        choice->_recent = i;
        s.button->onClick.AddListener(SKINSHELF_CALL(PaletteChoice, Choose, choice));
        look->_recent.push_back(s);
    }
    return picker;
}

} // namespace scenes
