// The favourites, my-skins and naming panels of the menu, and the import of an own skin: its
// capture rig (a character far below the interface that a camera renders into an off-screen
// picture), the bad-skin pop-up, the in-app path field of the gallery and the drop onto the window.
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "catalogue/PreviewFromJson.h"
#include "collections/FavoriteMark.h"
#include "collections/FavoriteSystem.h"
#include "collections/GaleryHandler.h"
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinBatchImport.h"
#include "collections/SkinNaming.h"
#include "collections/SkindAdder.h"
#include "painting/NewSkin.h"
#include "painting/PaintedSkinSaver.h"
#include "platform/assets/RenderTexture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderLayer.h"
#include "platform/services/Gallery.h"
#include "platform/services/TypedPaths.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/templates/PlayerModel.h"

#include <algorithm>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

// The capture character sits on its own layer, far from anything else, so only its camera sees it.
constexpr int kCaptureLayer = 30;
// The rig's world position. The camera is its child at local {0, 1, -5.6}, so the camera ends up
// at {0, -999, -5.6} and moving this constant moves character and camera together.
const Vector3 kCapturePosition{0, -1000, 0};

// Hands the label's wording to a LocalizationUnit and returns the same label. Every call adds
// another unit, so call it once per label. The text given when the label was made is only what it
// holds until the unit writes to it.
Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}

// Works for buttons made by kit::MakeButton or kit::AddPopUpButton, whose text is a child called
// "Label". The result of the search is used unchecked, so do not pass an icon button, which has an
// "Icon" child instead.
Text* LabelOf(Button* button) {
    return button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
}

// Looks a text up at once, with a fallback. The path prompt uses this in place of Localized, so
// its wording is fixed when the menu is built.
const auto LocalizedOr = &LocalizationManager::TextOr;

// Panels with a "Body" child get their content there; for any other panel the content goes
// straight into the panel.
Transform* BodyOf(GameObject* panel) {
    Transform* body = panel->transform()->Find("Body");
    return body ? body : panel->transform();
}

// Shows its object while a list's content has no entries.
class EmptyListHint : public Component {
    SKINSHELF_COMPONENT(EmptyListHint)
public:
    // Both references are set by AddEmptyHint after the component is added; until then LateUpdate
    // does nothing.
    Ref<GameObject> _content;
    Ref<GameObject> _hint;
    // Compares the list with the hint each time it runs, so code that adds or removes entries need
    // not know about the hint.
    void LateUpdate() override {
        if (!_content || !_hint) return;
        const auto& children = _content->transform()->Children();
        // Entries already on their way out do not count: a list of three whose three entries are
        // all being destroyed is empty, and the hint shows without waiting for them to go. A
        // content without children is empty too.
        bool empty = std::none_of(children.begin(), children.end(),
                                  [](Transform* c) { return !c->gameObject()->IsBeingDestroyed(); });
        // The hint is switched only when its state differs, not on every pass.
        if (_hint->activeSelf() != empty) _hint->SetActive(empty);
    }
};

// Leaves the delete-selection mode when the my-skins panel is hidden.
class EndDeleteModeWhenHidden : public Component {
    SKINSHELF_COMPONENT(EndDeleteModeWhenHidden)
public:
    // Runs however the panel gets hidden, so no way of leaving it has to end the mode itself. The
    // manager is looked up at that moment and may be absent, in which case there is nothing to
    // end.
    void OnDisable() override {
        if (MySkinsManager::_instance && MySkinsManager::_instance->IsDeleteMode())
            MySkinsManager::_instance->EndDeleteMode();
    }
};

// Leaves the favourites' selection mode when their panel is hidden.
class EndSelectModeWhenHidden : public Component {
    SKINSHELF_COMPONENT(EndSelectModeWhenHidden)
public:
    // Set in BuildFavorites. The favourites' system is reached through this reference, whereas the
    // my-skins counterpart goes through MySkinsManager::_instance.
    Ref<FavoriteSystem> _favorites;
    void OnDisable() override {
        if (_favorites && _favorites->IsSelectMode()) _favorites->EndSelectMode();
    }
};

// The in-app form of the gallery's picker: a path field shown while a pick waits for one.
class GalleryPathPrompt : public Component {
    SKINSHELF_COMPONENT(GalleryPathPrompt)
public:
    Ref<GameObject> _window;
    Ref<InputField> _path;

    // Follows the gallery's state instead of being told about it: the window opens when an in-app
    // pick is pending and closes when none is. Confirm and Cancel therefore only answer the
    // gallery and leave the window to the next Update. The two activeSelf checks make each branch
    // run once per change, so the field is not emptied while the user types.
    void Update() override {
        auto& gallery = services::Gallery::Instance();
        bool asking = gallery.Pending() && gallery.Pending()->inApp;
        if (asking && !_window->activeSelf()) {
            // Each pick starts from an empty field.
            _path->SetTextWithoutNotify("");
            // The field lies inside the window, so the window is shown before the field is given
            // the focus.
            _window->SetActive(true);
            _path->ActivateInputField();
        } else if (!asking && _window->activeSelf()) {
            // Reached after an answer from Confirm or Cancel, and also when the pick ends in some
            // other way or is replaced by one that is not in-app.
            _window->SetActive(false);
        }
    }
    // A typed or pasted path ("~/…", a "file://" address, several addresses); none is a cancel.
    void Confirm() {
        auto& gallery = services::Gallery::Instance();
        // One line can yield several paths, which is why the answer goes through AnswerPaths. An
        // empty list must still be answered, or the pick would stay pending and the window open.
        std::vector<std::string> paths = services::TypedPaths(_path->text());
        if (paths.empty())
            gallery.Answer(std::nullopt);
        else
            gallery.AnswerPaths(std::move(paths));
    }
    // An answer without a value is how a pick is given up; Confirm sends the same one for an empty
    // field.
    void Cancel() { services::Gallery::Instance().Answer(std::nullopt); }
};

// Files dropped onto the menu import as skins, as if they had been picked: one picture goes to
// the naming screen, several go in under their file names.
class DropToImport : public Component {
    SKINSHELF_COMPONENT(DropToImport)
public:
    // Needs a SkindAdder on the same object, which AddCollectionsPanels adds before this
    // component. The listener holds a Ref and tests it at each drop, so a drop after the adder is
    // gone does nothing.
    void Start() override {
        services::Gallery::Instance().SetDropListener(
            [adder = Ref<SkindAdder>(GetComponent<SkindAdder>())](const std::vector<std::string>& paths) {
                if (adder) adder->ImportPaths(paths);
            });
    }
    // The listener belongs to this menu, so it is taken back when the menu goes. IsInstalled is
    // asked first because the service itself may already have been removed.
    void OnDestroy() override {
        if (services::Gallery::IsInstalled()) services::Gallery::Instance().SetDropListener(nullptr);
    }
};

// A vertical scroll view whose content is a grid of three columns; returns the content.
Transform* MakeGrid(const std::string& name, Transform* parent, float top, Vector2 cell) {
    // Builds the usual scroll nesting by hand: the scroll rect holds a viewport that clips, and
    // the viewport holds the content that moves. `top` is kept free above the list for the
    // toolbar. The caller gets the content, because that is where entries are added and counted.
    GameObject* g = kit::MakeRect(name, parent);
    kit::Fill(g->rectTransform(), 0, 0, top, 0);
    auto* scroll = g->AddComponent<ScrollRect>();
    scroll->SetScrollSensitivity(style::WheelStep);
    // The clear image gives the scroll area a graphic of its own, so the spaces between the cards
    // can catch pointer input too.
    g->AddComponent<Image>()->SetColor(style::Clear);
    GameObject* viewport = kit::MakeRect("Viewport", g->transform());
    kit::Fill(viewport->rectTransform());
    viewport->AddComponent<RectMask2D>();
    GameObject* content = kit::MakeRect("Content", viewport->transform());
    // Stretched across the viewport's width and hung from its top edge with a height of 0. The
    // size fitter below supplies the height, and because the pivot is at the top the content grows
    // downwards as rows are added.
    kit::Place(content->rectTransform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing({style::Gap, style::Gap});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(TextAnchor::UpperLeft);
    grid->SetPadding({style::Margin, style::Margin, style::Gap, style::Margin});
    // Height follows the grid's rows: with three columns, seven entries make three rows. Without
    // this the content would stay at height 0 and there would be nothing to scroll.
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetViewport(viewport->rectTransform());
    scroll->SetContent(content->rectTransform());
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    return content->transform();
}

// `top` is the same inset the grid was given; the hint starts 80 units below it and keeps 80 units
// free at either side. `text` is the wording the label is created with, `key` the one it is
// localized by.
void AddEmptyHint(Transform* body, Transform* content, const char* key, const char* text, float top) {
    Text* hint =
        kit::MakeText("EmptyHint", body, text, style::BodySize, style::TextMuted, TextAnchor::MiddleCenter);
    kit::Fill(hint->rectTransform(), 80, 80, top + 80, 0);
    Localized(hint, key);
    // The watcher sits on the body and not on the hint, since it has to keep running while the
    // hint is hidden in order to show it again.
    auto* watcher = body->gameObject()->AddComponent<EmptyListHint>();
    watcher->_content = content->gameObject();
    watcher->_hint = hint->gameObject();
}

// A skin picture with its name under it; the whole card is the button.
struct Card {
    // Also the object that carries `button` and the background image; `picture` and `name` are its
    // children.
    GameObject* root;
    Button* button;
    Image* picture;
    Text* name;
};

// Shared by both lists, which add their own components to the root. In a cell of 320 x 400 the
// picture gets 288 x 300: 16 units are kept free left, right and above, and 84 below. The name
// strip is 76 tall and starts 4 up, so it ends at 80, just under the picture.
Card MakeCard(Transform* parent) {
    Image* background = kit::MakePanel("Entry", parent, style::SurfaceRaised, style::Radius);
    auto* button = background->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);
    Image* picture = kit::MakePanel("Picture", background->transform(), Color::White(), 0);
    picture->SetPreserveAspect(true);
    // The picture would otherwise take the taps meant for the button behind it.
    picture->SetRaycastTarget(false);
    kit::Fill(picture->rectTransform(), 16, 16, 16, 84);
    Text* name = kit::MakeText("Name", background->transform(), "", style::CaptionSize, style::Text,
                               TextAnchor::MiddleCenter);
    kit::Bottom(name->rectTransform(), 76, 4);
    return {background->gameObject(), button, picture, name};
}

// The template that FavoriteSystem is given for its entries. PreviewFromJson gets the picture and
// name to fill, and FavoriteMark sits on the same card with a reference to that cell, so one click
// handler can serve both opening and marking.
GameObject* FavoriteEntry(Transform* parent) {
    Card card = MakeCard(parent);
    auto* cell = card.root->AddComponent<PreviewFromJson>();
    cell->_image = card.picture;
    cell->_text = card.name;
    auto* mark = card.root->AddComponent<FavoriteMark>();
    mark->_cell = cell;
    // A plain click opens the skin as before; a Ctrl+click marks it.
    card.button->onClick.AddListener("PreviewFromJson.Select", [mark = Ref<FavoriteMark>(mark)] {
        if (mark) mark->Press();
    });

    // The overlay of the selection mode catches the taps on the whole card.
    Image* overlay = kit::MakePanel("Mark", card.root->transform(), style::Scrim, style::Radius);
    // Covers the whole card and is created after the picture and the name, so it lies above them.
    // While it is active its own button gets the taps and the card's button does not.
    kit::Fill(overlay->rectTransform());
    auto* toggleButton = overlay->gameObject()->AddComponent<Button>();
    toggleButton->SetTargetGraphic(overlay);
    toggleButton->onClick.AddListener(SKINSHELF_CALL(FavoriteMark, ToggleClick, mark));
    Image* toggle = kit::MakeIcon("Toggle", overlay->transform(), kit::Icon::Disc, style::Accent);
    // Anchor and pivot are both the top right corner, so the icon's corner sits 20 units in from
    // the card's corner.
    kit::At(toggle->rectTransform(), {1, 1}, {-20, -20}, {88, 88}, {1, 1});
    mark->_overlay = overlay->gameObject();
    mark->_toggle = toggle;
    // The order matters: index 0 is the check, index 1 the plain disc. The next line starts the
    // icon on index 1, the unmarked look.
    mark->_states = {kit::IconSprite(kit::Icon::Check), kit::IconSprite(kit::Icon::Disc)};
    toggle->SetSprite(mark->_states[1]);
    overlay->gameObject()->SetActive(false);
    return card.root;
}

// The template that MySkinsManager is given for its entries. It is built like FavoriteEntry, but
// the choice between opening and marking is made in the click handler here, because it needs the
// manager as well as the entry.
GameObject* MySkinEntry(Transform* parent) {
    Card card = MakeCard(parent);
    auto* entry = card.root->AddComponent<LocalSkinPreview>();
    entry->_image = card.picture;
    entry->_name = card.name;
    // A Ctrl+click starts the marking mode with this skin marked, as in Favourites.
    card.button->onClick.AddListener("LocalSkinPreview.Select", [entry = Ref<LocalSkinPreview>(entry)] {
        if (!entry) return;
        // Looked up at each click and not captured, so the card does not depend on which manager
        // existed when it was built.
        MySkinsManager* manager = MySkinsManager::_instance.Get();
        // A click without Ctrl opens the skin, and so does any click when there is no manager to
        // run the marking mode.
        if (!Input::ControlHeld() || !manager) return entry->Select();
        // The mode is started only if it is not already on, and before the skin is marked, so that
        // the mark falls into a running mode.
        if (!manager->IsDeleteMode()) manager->StartDeleteMode();
        entry->SelectToDelete();
    });

    // The overlay of the delete-selection mode catches the taps on the whole card.
    Image* overlay = kit::MakePanel("SelectToDelete", card.root->transform(), style::Scrim, style::Radius);
    kit::Fill(overlay->rectTransform());
    auto* toggleButton = overlay->gameObject()->AddComponent<Button>();
    toggleButton->SetTargetGraphic(overlay);
    toggleButton->onClick.AddListener(SKINSHELF_CALL(LocalSkinPreview, SelectToDeleteToogleClick, entry));
    Image* toggle = kit::MakeIcon("Toggle", overlay->transform(), kit::Icon::Disc, style::Danger);
    kit::At(toggle->rectTransform(), {1, 1}, {-20, -20}, {88, 88}, {1, 1});
    entry->_selectToDeleteMode = overlay->gameObject();
    entry->_selectedToDeleteToogle = toggle;
    // Same order as in FavoriteEntry: check at index 0, disc at index 1, and the icon starts on
    // the disc.
    entry->_selectedToDeleteStates = {kit::IconSprite(kit::Icon::Check), kit::IconSprite(kit::Icon::Disc)};
    toggle->SetSprite(entry->_selectedToDeleteStates[1]);
    // The rename controls are placed on the overlay, so they appear and disappear with the
    // delete-selection mode.
    menu::AddRenameControls(card.root, overlay->transform(), entry);
    overlay->gameObject()->SetActive(false);
    return card.root;
}

// Three columns of 320 take 960 of the 1080 units of the reference canvas. The remaining 120 are
// shared by the two side margins and the two gaps between columns, so check that sum before
// widening a cell.
constexpr Vector2 kCell{320, 400};
// One button with a gap above and a gap below, matching the padding in MakeToolbar. The same value
// is the grid's top inset, so the list begins exactly where the bar ends.
constexpr float kToolbar = style::ButtonHeight + 2 * style::Gap;

// `label` is the wording the button is created with and `key` the one it is localized by. The
// default width suits a bar of two buttons; bars of three pass kThirdButton.
Button* ToolbarButton(const std::string& name, Transform* row, const std::string& label, const char* key,
                      Color color, float width = 460) {
    Button* b = kit::MakeButton(name, row, label, color);
    b->rectTransform()->SetSizeDelta({width, style::ButtonHeight});
    Localized(LabelOf(b), key);
    return b;
}

// Each panel makes two of these in the same strip at the top, one for normal use and one for its
// marking mode. They would cover each other, so the mode's bar is switched off as soon as it is
// filled.
GameObject* MakeToolbar(const std::string& name, Transform* body) {
    GameObject* row = kit::MakeRect(name, body);
    kit::Top(row->rectTransform(), kToolbar);
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(style::Gap);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    layout->SetPadding({style::Margin, style::Margin, style::Gap, style::Gap});
    return row;
}

// Three buttons share a bar: the width the screen leaves each.
constexpr float kThirdButton = (style::ReferenceWidth - 2 * style::Margin - 2 * style::Gap) / 3;

// Builds the bars, the list and the hint first, then creates the system and hands it all of them.
// The panel must already exist in `parts`.
FavoriteSystem* BuildFavorites(MenuParts& parts) {
    Transform* body = BodyOf(parts.favorites);

    GameObject* tools = MakeToolbar("Tools", body);
    Button* select =
        ToolbarButton("Select", tools->transform(), "Select…", "FavoritesSelect", style::SurfaceRaised);
    GameObject* mode = MakeToolbar("SelectMode", body);
    // Its action is the pack page's, wired where that page is built.
    Button* pack =
        ToolbarButton("PackMarked", mode->transform(), "Skin pack…", "SkinPackMenu", style::Accent);
    KeyShortcut::On(pack, {KeyCode::Return});
    Button* cancel =
        ToolbarButton("CancelSelect", mode->transform(), "Cancel", "MySkinsCancel", style::SurfaceRaised);
    KeyShortcut::On(cancel, {KeyCode::Escape});
    // Only the normal tools show at first. Both bars are handed to the system below.
    mode->SetActive(false);

    Transform* content = MakeGrid("Favorites", body, kToolbar, kCell);
    AddEmptyHint(body, content, "FavoritesEmpty",
                 "No favourites yet. Tap the star on a skin to keep it here.", kToolbar);

    // The system gets an object of its own, so hiding the favourites panel does not deactivate it.
    auto* favorites = GameObject::Create("FavoriteSystem")->AddComponent<FavoriteSystem>();
    favorites->_favoriteSkinPreview = FavoriteEntry;
    favorites->_favoriteSkinsParrent = content;
    favorites->_selectModeBar = mode;
    favorites->_normalTools = tools;
    // This one has to sit on the panel itself, as it acts when that object is disabled.
    parts.favorites->AddComponent<EndSelectModeWhenHidden>()->_favorites = favorites;
    select->onClick.AddListener(SKINSHELF_CALL(FavoriteSystem, StartSelectMode, favorites));
    cancel->onClick.AddListener(SKINSHELF_CALL(FavoriteSystem, EndSelectMode, favorites));
    return favorites;
}

// `adder` needs only to exist here: its methods are bound to buttons, while its camera, material
// and pop-up are filled in later by BuildImport.
MySkinsManager* BuildMySkins(MenuParts& parts, SkindAdder* adder) {
    Transform* body = BodyOf(parts.mySkins);
    // Pop-ups go on the overlay canvas when the menu has one, and otherwise on the main canvas.
    Transform* overlay = parts.overlayCanvas ? parts.overlayCanvas->transform() : parts.canvas->transform();

    GameObject* tools = MakeToolbar("Tools", body);
    Button* add = ToolbarButton("AddSkin", tools->transform(), "Add skin", "MySkinsAdd", style::Accent);
    add->onClick.AddListener(SKINSHELF_CALL(SkindAdder, UploadSkin, adder));
    Button* select = ToolbarButton("SelectToDelete", tools->transform(), "Select…", "MySkinsSelect",
                                   style::SurfaceRaised, kThirdButton);
    // Created with the two-button width, so it is narrowed here to share the bar with the other
    // two.
    add->rectTransform()->SetSizeDelta({kThirdButton, style::ButtonHeight});
    Button* fresh = ToolbarButton("NewSkin", tools->transform(), "New skin", "MySkinsNew",
                                  style::SurfaceRaised, kThirdButton);

    GameObject* mode = MakeToolbar("DeleteMode", body);
    Button* remove = ToolbarButton("DeleteMarked", mode->transform(), "Delete", "MySkinsDelete",
                                   style::Danger, kThirdButton);
    // The marked skins as a pack; its action is the pack page's, wired where that page is built.
    ToolbarButton("PackMarked", mode->transform(), "Skin pack…", "SkinPackMenu", style::Accent, kThirdButton);
    Button* cancel = ToolbarButton("CancelDelete", mode->transform(), "Cancel", "MySkinsCancel",
                                   style::SurfaceRaised, kThirdButton);
    mode->SetActive(false);

    Transform* content = MakeGrid("MySkins", body, kToolbar, kCell);
    AddEmptyHint(body, content, "MySkinsEmpty",
                 "No own skins yet. Add a skin picture of 64 × 64 or 128 × 128.", kToolbar);
    parts.mySkins->AddComponent<EndDeleteModeWhenHidden>();

    // The message is left empty on purpose: its text object is handed to the manager below as
    // _deleteConfirmText.
    GameObject* confirm = kit::MakePopUp("DeleteConfirm", overlay, "Delete skins", "");
    Localized(confirm->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(),
              "MySkinsDeleteTitle");
    Button* yes = kit::AddPopUpButton(confirm, "Delete", "Delete", style::Danger);
    KeyShortcut::On(yes, {KeyCode::Return});
    Localized(LabelOf(yes), "MySkinsDelete");
    Button* no = kit::AddPopUpButton(confirm, "Cancel", "Cancel", style::SurfaceRaised);
    KeyShortcut::On(no, {KeyCode::Escape});
    Localized(LabelOf(no), "MySkinsCancel");

    // A new skin: classic or slim arms, straight into the editor.
    GameObject* choice = kit::MakePopUp("NewSkinChoice", overlay, "New skin",
                                        "Which arms shall it have? Or open a skin picture.");
    Localized(choice->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(), "MySkinsNew");
    Localized(choice->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>(), "NewSkinText");
    // NewSkin sits on the very pop-up it is given as its choice window, so the component and the
    // window come and go together.
    auto* newSkin = choice->AddComponent<NewSkin>();
    newSkin->_choice = choice;
    // `name` is the button's object name, `key` its localization key and `label` the wording it is
    // created with.
    struct Arms {
        const char* name;
        const char* key;
        const char* label;
        Color colour;
    };
    // The order is relied on below, where the answers are wired by index: 0 starts classic, 1
    // starts slim, 2 cancels and takes Escape.
    const Arms arms[] = {{"Classic", "NewSkinClassic", "Classic", style::Accent},
                         {"Slim", "NewSkinSlim", "Slim", style::Accent},
                         {"Cancel", "MySkinsCancel", "Cancel", style::SurfaceRaised}};
    Button* answers[3];
    for (int i = 0; i < 3; ++i) {
        answers[i] = kit::AddPopUpButton(choice, arms[i].name, arms[i].label, arms[i].colour);
        // Narrowed so that three fit in one row: 3 x 240 = 720 of the card's 880.
        answers[i]->rectTransform()->SetSizeDelta({240, style::ButtonHeight});
        Localized(LabelOf(answers[i]), arms[i].key);
    }
    KeyShortcut::On(answers[2], {KeyCode::Escape});
    // Or a skin picture, opened in the editor without being stored first.
    Transform* card = choice->transform()->Find("Card");
    // Taller than three buttons alone would need, to make room for a second row with the picture
    // button.
    card->gameObject()->rectTransform()->SetSizeDelta({880, 720});
    Button* open = kit::MakeButton("OpenPicture", card, "Open a skin picture…", style::SurfaceRaised);
    // Stands one button row higher than the answers: the 48 at the bottom, one button height, then
    // a gap. Its width of 768 is the card's 880 less 56 at each side, the same insets the message
    // uses.
    kit::At(open->rectTransform(), {0.5f, 0}, {0, 48 + style::ButtonHeight + style::Gap},
            {768, style::ButtonHeight}, {0.5f, 0});
    Localized(LabelOf(open), "NewSkinOpenPicture");
    // The picture button's top edge is at 48 plus two button heights plus one gap. The second gap
    // in this inset keeps the message clear of it; change this together with the button's
    // position.
    kit::Fill(choice->transform()->Find("Card/Message")->gameObject()->rectTransform(), 56, 56, 180,
              48 + 2 * style::ButtonHeight + 2 * style::Gap);
    open->onClick.AddListener("NewSkin.OpenPicture",
                              [newSkin = Ref<NewSkin>(newSkin), adder = Ref<SkindAdder>(adder)] {
                                  // The choice is cancelled before the adder takes over, using the
                                  // same call as the Cancel button. The two references are tested
                                  // separately, as either object may be gone by then.
                                  if (newSkin) newSkin->Cancel();
                                  if (adder) adder->OpenInEditor();
                              });
    fresh->onClick.AddListener(SKINSHELF_CALL(NewSkin, Ask, newSkin));
    answers[0]->onClick.AddListener(SKINSHELF_CALL(NewSkin, StartClassic, newSkin));
    answers[1]->onClick.AddListener(SKINSHELF_CALL(NewSkin, StartSlim, newSkin));
    answers[2]->onClick.AddListener(SKINSHELF_CALL(NewSkin, Cancel, newSkin));

    // Created last, when the list, both bars and the confirmation exist to be handed over. Like
    // the favourites' system it has an object of its own and does not go inactive with the panel.
    auto* manager = GameObject::Create("MySkinsManager")->AddComponent<MySkinsManager>();
    manager->_mySkinTemplate = MySkinEntry;
    manager->_mySkinParrent = content;
    manager->_missingPreview = kit::IconSprite(kit::Icon::Question);
    manager->_deleteModeBar = mode;
    manager->_normalTools = tools;
    manager->_deleteConfirm = confirm;
    manager->_deleteConfirmText =
        confirm->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();

    // Deleting takes two steps: the bar's Delete only asks, and the pop-up's Delete confirms. The
    // two Cancel buttons share a wording but not a handler: the bar's ends the whole mode, the
    // pop-up's calls CancelDelete.
    select->onClick.AddListener(SKINSHELF_CALL(MySkinsManager, StartDeleteMode, manager));
    remove->onClick.AddListener(SKINSHELF_CALL(MySkinsManager, AskDelete, manager));
    cancel->onClick.AddListener(SKINSHELF_CALL(MySkinsManager, EndDeleteMode, manager));
    yes->onClick.AddListener(SKINSHELF_CALL(MySkinsManager, ConfirmDelete, manager));
    no->onClick.AddListener(SKINSHELF_CALL(MySkinsManager, CancelDelete, manager));
    return manager;
}

// Everything hangs from the top centre with its pivot at its own top edge, so the negative y is
// the distance down to that edge. The frame covers 48 to 768, the question 820 to 920, the field
// 940 to 1072, and the button starts at 1120. Move the lower ones along if one grows.
void BuildNaming(MenuParts& parts) {
    Transform* body = BodyOf(parts.skinName);
    Image* frame = kit::MakePanel("PreviewFrame", body, style::Surface, 40);
    kit::At(frame->rectTransform(), {0.5f, 1}, {0, -48}, {720, 720}, {0.5f, 1});
    Image* preview = kit::MakePanel("Preview", frame->transform(), Color::White(), 0);
    preview->SetPreserveAspect(true);
    preview->SetRaycastTarget(false);
    kit::Fill(preview->rectTransform(), 24, 24, 24, 24);

    Text* label = kit::MakeText("Label", body, "What shall we call it?", style::HeadingSize, style::Text,
                                TextAnchor::MiddleCenter);
    kit::At(label->rectTransform(), {0.5f, 1}, {0, -820}, {900, 100}, {0.5f, 1});
    Localized(label, "SkinNameTitle");
    InputField* field = kit::MakeInputField("SkinName", body, "Skin name");
    kit::At(field->rectTransform(), {0.5f, 1}, {0, -940}, {880, 132}, {0.5f, 1});
    Localized(field->transform()->Find("Placeholder")->gameObject()->GetComponent<Text>(),
              "SkinNamePlaceholder");
    field->SetCharacterLimit(40);
    Button* save = kit::MakeButton("Save", body, "Save");
    KeyShortcut::On(save, {KeyCode::Return});
    kit::At(save->rectTransform(), {0.5f, 1}, {0, -1120}, {600, style::ButtonHeight}, {0.5f, 1});
    Localized(LabelOf(save), "SkinNameSave");

    auto* naming = GameObject::Create("SkinNaming")->AddComponent<SkinNaming>();
    // Both references are set before the hand-over at the end, which passes this object on for
    // use.
    naming->_skinName = field;
    naming->_skinPreview = preview;
    save->onClick.AddListener(SKINSHELF_CALL(SkinNaming, Save, naming));
    // A skin painted and saved in the editor is named here: it is handed over as the screen is built.
    if (PaintedSkinHandOver* painted = PaintedSkinHandOver::Waiting()) painted->HandTo(*naming);
}

// The character that the import's camera renders, with one material for all its parts so the
// picked picture shows on every part.
void BuildCaptureRig(SkindAdder* adder) {
    // Leaves the adder with a material to put the picture on and a camera to render with. The
    // render target is sized from the screen once, when the menu is built, and is at least 1 x 1
    // should the screen report zero.
    GameObject* rig = GameObject::Create("SkinCapture");
    rig->transform()->SetPosition(kCapturePosition);
    GameObject* model = BuildPlayerModel(rig->transform(), /*animated=*/false);
    // A quarter view: turned 25 degrees about the vertical axis, so the front and one side are
    // both seen.
    model->transform()->SetLocalEulerAngles({0, 25, 0});

    // A single shared object: the renderers, the adder and later the batch import all hold this
    // same material, so a change made through one of them reaches the whole character.
    auto material = std::make_shared<Material>(MaterialKind::AlphaTest, "CapturedSkin");
    // The `true` takes in parts that are inactive at the moment as well, so a part switched on
    // later wears the same material.
    for (MeshRenderer* r : model->GetComponentsInChildren<MeshRenderer>(true)) {
        r->SetSharedMaterial(material);
        // A part that already has a RenderLayer keeps it and does not get a second one.
        if (!r->gameObject()->GetComponent<RenderLayer>())
            r->gameObject()->AddComponent<RenderLayer>(kCaptureLayer);
    }

    GameObject* eye = GameObject::Create("CaptureCamera", rig->transform());
    // The preview is the middle 40 % of the screen's height: far enough for the whole character.
    eye->transform()->SetLocalPosition({0, 1.0f, -5.6f});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // The same colour as the frame around the preview on the naming screen.
    camera->SetBackgroundColor(style::Surface);
    // A mask with only bit 30 set, so this camera draws that one layer. In a signed int 30 is also
    // the highest bit below the sign, so the layer number should not go up.
    camera->SetCullingMask(1 << kCaptureLayer);
    // The square is read with the screen's coordinates: the picture is the screen's size.
    camera->SetTargetTexture(std::make_shared<RenderTexture>(
        std::max(1, Screen::Width()), std::max(1, Screen::Height()), "SkinCaptureTarget"));
    // Rendered on request only.
    camera->SetEnabled(false);

    // Must be done before BuildBatchImport, which copies both values from the adder.
    adder->_skinMaterial = material;
    adder->_screeshotCamera = camera;
}

// The import of several pictures: a bar at the bottom while more than a few go in, and the
// pop-up that lists the ones left out.
void BuildBatchImport(Transform* overlay, SkindAdder* adder) {
    // Joins the adder's own object and uses the same material and camera, so BuildCaptureRig has
    // to have run by now.
    auto* batch = adder->gameObject()->AddComponent<SkinBatchImport>();
    batch->_skinMaterial = adder->_skinMaterial;
    batch->_screeshotCamera = adder->_screeshotCamera;

    Image* progress = kit::MakePanel("ImportProgress", overlay, style::Surface, 40);
    kit::At(progress->rectTransform(), {0.5f, 0}, {0, 96}, {960, 200}, {0.5f, 0});
    progress->SetRaycastTarget(false);
    Text* label = kit::MakeText("Label", progress->transform(), "", style::BodySize, style::Text,
                                TextAnchor::MiddleCenter);
    // Label and track share a height of 200: the label runs from 24 to 114 below the top, and the
    // track, 44 up and 40 tall, from 116 to 156.
    kit::Top(label->rectTransform(), 90, 24);
    Image* track = kit::MakePanel("Track", progress->transform(), style::SurfaceRaised, 20);
    kit::At(track->rectTransform(), {0.5f, 0}, {0, 44}, {860, 40}, {0.5f, 0});
    Image* bar = kit::MakePanel("Bar", track->transform(), style::Accent, 20);
    kit::Fill(bar->rectTransform());
    // The bar always has the track's full size; progress is the share of it that is drawn, from
    // the left. It starts at 0, which draws nothing.
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillOrigin(Image::Left);
    bar->SetFillAmount(0);
    progress->gameObject()->SetActive(false);
    batch->_progress = progress->gameObject();
    batch->_progressBar = bar;
    batch->_progressText = label;

    GameObject* summary = kit::MakePopUp("ImportSummary", overlay, "Some pictures were left out", "");
    Localized(summary->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(),
              "ImportSummaryTitle");
    // Room for a line per picture left out.
    RectTransform* card = summary->transform()->Find("Card")->gameObject()->rectTransform();
    // Replaces the size the pop-up was made with. The message is then aligned to the upper left,
    // so that it reads as a list from the top.
    card->SetSizeDelta({960, 1000});
    Text* message = summary->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    message->SetAlignment(TextAnchor::UpperLeft);
    Button* ok = kit::AddPopUpButton(summary, "Close", "OK");
    Localized(LabelOf(ok), "PopUpOk");
    // The only button of this pop-up, so each of the usual keys for accepting or leaving closes
    // it.
    KeyShortcut::On(ok, {KeyCode::Return, KeyCode::Escape, KeyCode::Backspace});
    ok->onClick.AddListener(SKINSHELF_CALL(SkinBatchImport, CloseSummary, batch));
    batch->_summary = summary;
    batch->_summaryText = message;
    batch->_summaryCard = card->gameObject();
}

// The order of the first two calls is fixed: the rig fills in the adder's camera and material, and
// the batch import copies them.
void BuildImport(MenuParts& parts, SkindAdder* adder) {
    Transform* overlay = parts.overlayCanvas ? parts.overlayCanvas->transform() : parts.canvas->transform();
    BuildCaptureRig(adder);
    BuildBatchImport(overlay, adder);

    GameObject* bad = kit::MakePopUp("BadSkinPopUp", overlay, "Not a skin",
                                     "Pick a skin picture of 64 × 64 or 128 × 128 pixels.");
    Localized(bad->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(), "BadSkinTitle");
    // The message names the file and the reason; the adder writes it each time.
    adder->_badSkinReason = bad->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    Button* ok = kit::AddPopUpButton(bad, "Close", "OK");
    KeyShortcut::On(ok, {KeyCode::Escape, KeyCode::Return});
    Localized(LabelOf(ok), "PopUpOk");
    ok->onClick.AddListener(SKINSHELF_CALL(SkindAdder, ClosePopUp, adder));
    adder->_badSkinPopUp = bad;

    // The holder stays active and carries the prompt, while only the window inside it is shown and
    // hidden. On the window itself the prompt would stop updating once hidden and could never open
    // it again.
    GameObject* holder = kit::MakeRect("GalleryPathField", overlay);
    kit::Fill(holder->rectTransform());
    GameObject* window =
        kit::MakePopUp("Window", holder->transform(), LocalizedOr("GalleryPickTitle", "Pick a skin"),
                       LocalizedOr("GalleryPickText", "The path of a PNG or JPEG skin picture:"));
    Text* message = window->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>();
    // The path field starts 210 above the card's bottom and is 120 tall, so it ends at 330; the
    // inset of 340 keeps the message 10 units above it.
    kit::Fill(message->rectTransform(), 56, 56, 160, 340);
    InputField* path = kit::MakeInputField("Path", window->transform()->Find("Card"), "/home/…/skin.png");
    kit::At(path->rectTransform(), {0.5f, 0}, {0, 210}, {768, 120}, {0.5f, 0});
    // A path is one long word: it breaks where it must.
    path->textComponent()->SetBreakLongWords(true);
    auto* prompt = holder->AddComponent<GalleryPathPrompt>();
    prompt->_window = window;
    prompt->_path = path;
    // Open and Cancel are bound to the prompt and not to the window, which closes once the gallery
    // no longer waits.
    Button* open = kit::AddPopUpButton(window, "Open", LocalizedOr("GalleryPickOpen", "Open"));
    KeyShortcut::On(open, {KeyCode::Return});
    open->onClick.AddListener(SKINSHELF_CALL(GalleryPathPrompt, Confirm, prompt));
    Button* cancel =
        kit::AddPopUpButton(window, "Cancel", LocalizedOr("MySkinsCancel", "Cancel"), style::SurfaceRaised);
    cancel->onClick.AddListener(SKINSHELF_CALL(GalleryPathPrompt, Cancel, prompt));
    KeyShortcut::On(cancel, {KeyCode::Escape});
}

} // namespace

// Expects the three panels and the main canvas to be in `parts` already; the overlay canvas may be
// missing. The adder comes first because the my-skins panel and the import both wire buttons to
// it.
void AddCollectionsPanels(MenuParts& parts) {
    GameObject* import = GameObject::Create("SkindAdder");
    auto* adder = import->AddComponent<SkindAdder>();
    import->AddComponent<GaleryHandler>();
    import->AddComponent<DropToImport>();

    // Both systems are stored in `parts`, so that code building other pieces of the menu can reach
    // them.
    parts.favoriteSystem = BuildFavorites(parts);
    parts.mySkinsManager = BuildMySkins(parts, adder);
    BuildNaming(parts);
    BuildImport(parts, adder);
}

} // namespace scenes
