// The "SkinPreview" scene: the current skin on the character, gestures to turn and scale it, zoom,
// animations, backdrops, next/previous, back, AR and paint. Sizes are canvas units of the 1080 x
// 1920 reference canvas. From the bottom up: the action bar (export, share), the tool row
// (animations, play/pause, view, paint, AR), the animation list or the view panel when open; at the
// sides the backdrop and zoom controls; at the top back, help and the favourite star, and the
// skin's name between the next/previous arrows. The middle stays clear so the character and its backdrop
// show.
#include "app/ButtonLogInput.h"
#include "app/GoToScene.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SetSkinToModel.h"
#include "catalogue/SkinChangeInPreview.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/KeyShortcut.h"
#include "preview/AnimatiionSelectFTUE.h"
#include "preview/AnimationSetButton.h"
#include "preview/AnimationsScrollView.h"
#include "preview/BackgroundChange.h"
#include "preview/CameraInfoControls.h"
#include "preview/InstatiateCharacter.h"
#include "preview/SkinPreviewSceneManager.h"
#include "preview/TouchDetector.h"
#include "preview/Tutorial.h"
#include "scenes/Scenes.h"
#include "scenes/backdrops/Backdrops.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/EscapeWhileShown.h"
#include "scenes/kit/FitTextWidth.h"
#include "scenes/kit/HeldKey.h"
#include "scenes/kit/Outline.h"
#include "scenes/kit/PointerHint.h"
#include "scenes/kit/UiKit.h"
#include "scenes/preview/PreviewParts.h"
#include "scenes/preview/PreviewStage.h"
#include "scenes/preview/PreviewView.h"
#include "scenes/templates/PlayerAnimations.h"

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

// Assembles the preview from nested interface objects and connects them to the components that act
// on them. BuildSkinPreviewScene makes the canvas, stage and logic components first, because the
// builders bind clicks to the pointers they are handed. Builders return what later steps need: the
// animation panel comes before the tool row that opens it, and the hint before the help button.
// The star slot, name row and action bar are gathered in a PreviewParts, which AddPreviewActions
// reads near the end. Pop-ups go on a second canvas with a higher order.
constexpr float kButton = style::IconButton;
constexpr float kActionBarOffset = 40;
// Each offset is measured from the screen's bottom and builds on the row below: the action bar
// ends at 40 + ButtonHeight, and 28 units further up the tool row starts. The animation panel
// follows 24 above that row, so a change of button size moves the upper rows along.
constexpr float kToolRowOffset = kActionBarOffset + style::ButtonHeight + 28;
constexpr float kAnimationPanelOffset = kToolRowOffset + kButton + 24;
constexpr float kAnimationPanelHeight = 150;
// Six and a half chips fit the list on the reference canvas: the cut one shows the list scrolls.
constexpr float kChipWidth = 140;
constexpr float kChipGap = 8;
constexpr float kTopOffset = 32;
// Counted from the top: 32 down to the top bar, the bar's own kButton, then 16 units of air before
// the name row.
constexpr float kNameRowOffset = kTopOffset + kButton + 16;

// The animations of the character's graph, with the icons and labels of their buttons.
struct AnimationEntry {
    // Handed to the chip's AnimationSetButton, and also part of the chip's object name, as in
    // "Anim_idle".
    const char* trigger;
    const char* key;
    const char* label;
    kit::Icon icon;
};
// The list gets one chip per entry, made in this order, so a new animation needs only a new row
// here and a matching trigger in the character's graph.
constexpr AnimationEntry kAnimations[] = {
    {"idle", "PreviewAnimIdle", "Idle", kit::Icon::AnimIdle},
    {"walk", "PreviewAnimWalk", "Walk", kit::Icon::AnimWalk},
    {"run", "PreviewAnimRun", "Run", kit::Icon::Animation},
    {"wave", "PreviewAnimWave", "Wave", kit::Icon::AnimWave},
    {"dance", "PreviewAnimDance", "Dance", kit::Icon::AnimDance},
    {"jump", "PreviewAnimJump", "Jump", kit::Icon::AnimJump},
    {"crouch", "PreviewAnimCrouch", "Crouch", kit::Icon::AnimCrouch},
    {"swim", "PreviewAnimSwim", "Swim", kit::Icon::AnimSwim},
    {"fly", "PreviewAnimFly", "Fly", kit::Icon::AnimFly},
    {"hit", "PreviewAnimHit", "Hit", kit::Icon::AnimHit},
    {"sit", "PreviewAnimSit", "Sit", kit::Icon::AnimSit},
};

// Labels start with their English text and take the display language's when they start.
Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}
// The path is relative to the object and may go through several levels, as in "Card/Title". It
// must lead to an object that exists, since the result of Find is used at once.
Text* ChildText(GameObject* object, const char* path) {
    return object->transform()->Find(path)->gameObject()->GetComponent<Text>();
}
// Relies on the button having a child named "Icon". Callers pass the image to components that work
// on it later, such as the animation view with its play and pause sprites.
Image* Glyph(Button* button) {
    return button->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
}

// The anchor is a fraction of the parent and the pivot a fraction of the button; position is the
// distance between those two points. With x at 1 for both, a negative x position moves the button
// inward from the right edge.
Button* IconButton(const char* name, Transform* parent, kit::Icon icon, Vector2 anchor, Vector2 position,
                   Vector2 pivot) {
    Button* b = kit::MakeIconButton(name, parent, icon);
    kit::At(b->rectTransform(), anchor, position, {kButton, kButton}, pivot);
    return b;
}

// A control that repeats an operation every frame while it is held down.
Button* HoldButton(const char* name, Transform* parent, kit::Icon icon, Vector2 anchor, Vector2 position,
                   std::string operation, std::function<void()> call) {
    // The anchor serves as the pivot too, so the button grows inward from the edge it is tied to:
    // {0.5, 1} with a position of {0, -12} puts its top 12 units below the column's top.
    Button* b = IconButton(name, parent, icon, anchor, position, anchor);
    auto* hold = b->gameObject()->AddComponent<ButtonLogInput>();
    hold->_onPressed.AddListener(std::move(operation), std::move(call));
    // Added without keys; BuildZoomControls fetches it from the returned button to set them.
    b->gameObject()->AddComponent<kit::HeldKey>();
    return b;
}

// A translucent rounded column at one side of the screen, at mid-height.
GameObject* SideColumn(const char* name, Transform* canvas, bool left, float height) {
    // The column is kButton + 24 wide, so a radius of kButton / 2 + 12 is exactly half its width
    // and makes both ends full half circles.
    Image* pill = kit::MakePanel(name, canvas, style::Rgb(0x1B1830, 0.55f), kButton / 2 + 12);
    // The backing takes no raycasts, so it does not itself catch touches on the bare area around
    // the buttons.
    pill->SetRaycastTarget(false);
    kit::AddOutline(pill, kButton / 2 + 12);
    // The column is 12 units wider than its buttons on each side. Starting it at Margin - 12
    // therefore puts the buttons' outer edge at exactly Margin, in line with the buttons of the
    // top bar and the tool row.
    float x = left ? style::Margin - 12 : -(style::Margin - 12);
    // A height of 0.56 with a vertical pivot of 0.5 centres the column a little above the middle:
    // on the 1920 canvas at about 1075 from the bottom instead of 960.
    kit::At(pill->rectTransform(), {left ? 0.0f : 1.0f, 0.56f}, {x, 0}, {kButton + 24, height},
            {left ? 0.0f : 1.0f, 0.5f});
    return pill->gameObject();
}

// Besides building the bar it sets parts.starSlot, so it has to run before AddPreviewActions,
// which puts the star there.
void BuildTopBar(Transform* canvas, PreviewParts& parts, SkinPreviewSceneManager* manager,
                 Tutorial* tutorial) {
    GameObject* bar = kit::MakeRect("TopBar", canvas);
    kit::Top(bar->rectTransform(), kButton, kTopOffset);

    Button* back =
        IconButton("Back", bar->transform(), kit::Icon::Back, {0, 0.5f}, {style::Margin, 0}, {0, 0.5f});
    back->onClick.AddListener(SKINSHELF_CALL(SkinPreviewSceneManager, Back, manager));
    KeyShortcut::On(back, {KeyCode::Escape, KeyCode::Backspace});

    GameObject* star = kit::MakeRect("StarSlot", bar->transform());
    kit::At(star->rectTransform(), {1, 0.5f}, {-style::Margin, 0}, {kButton, kButton}, {1, 0.5f});
    parts.starSlot = star;

    // Help stands one button and one Gap further in than the star slot, so the two sit side by
    // side at the right end.
    Button* help = IconButton("Help", bar->transform(), kit::Icon::Question, {1, 0.5f},
                              {-(style::Margin + kButton + style::Gap), 0}, {1, 0.5f});
    // One click has two listeners, registered with UnLock ahead of Activate; the hint's own close
    // button calls Lock.
    help->onClick.AddListener(SKINSHELF_CALL(Tutorial, UnLock, tutorial));
    help->onClick.AddListener(SKINSHELF_CALL(Tutorial, Activate, tutorial));
}

SkinChangeInPreview* BuildNameRow(Transform* canvas) {
    GameObject* row = kit::MakeRect("NameRow", canvas);
    kit::Top(row->rectTransform(), 112, kNameRowOffset);

    Image* pill = kit::MakePanel("NamePill", row->transform(), style::Rgb(0x1B1830, 0.55f), 56);
    pill->SetRaycastTarget(false);
    kit::AddOutline(pill, 56);
    // Both sides keep Margin + kButton + Gap free, which is the room an arrow takes plus one Gap,
    // so the pill never runs under the arrows.
    kit::Fill(pill->rectTransform(), style::Margin + kButton + style::Gap,
              style::Margin + kButton + style::Gap, 0, 0);
    Text* name = kit::MakeText("SkinName", pill->transform(), "", style::HeadingSize, style::Text,
                               TextAnchor::MiddleCenter);
    name->SetBold(true);
    name->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    kit::Fill(name->rectTransform(), 28, 28, 0, 0);
    // A long own skin's name takes two smaller lines inside the pill instead of running off screen.
    auto* fit = name->gameObject()->AddComponent<kit::FitTextWidth>();
    fit->_text = name;
    fit->_size = style::HeadingSize;
    fit->_smallSize = style::CaptionSize;

    // The arrows are hidden for own skins, which cannot be stepped; the name stays.
    GameObject* change = kit::MakeRect("SkinChange", row->transform());
    kit::Fill(change->rectTransform());
    // The changer sits on the row and not on the "SkinChange" box it is given as _changeUI. Hiding
    // that box takes away the arrows but leaves the changer and the name pill active.
    auto* changer = row->AddComponent<SkinChangeInPreview>();
    changer->_changeUI = change;
    changer->_skinName = name;
    Button* previous = IconButton("Previous", change->transform(), kit::Icon::ChevronLeft, {0, 0.5f},
                                  {style::Margin, 0}, {0, 0.5f});
    previous->onClick.AddListener(SKINSHELF_CALL(SkinChangeInPreview, Previous, changer));
    KeyShortcut::On(previous, {KeyCode::LeftArrow});
    Button* next = IconButton("Next", change->transform(), kit::Icon::ChevronRight, {1, 0.5f},
                              {-style::Margin, 0}, {1, 0.5f});
    next->onClick.AddListener(SKINSHELF_CALL(SkinChangeInPreview, Next, changer));
    KeyShortcut::On(next, {KeyCode::RightArrow});
    return changer;
}

// The changer is added to the backdrop image's own object, and the column only holds the buttons
// that call it. The column is returned so that BuildPreviewView can be given it along with the
// zoom column.
GameObject* BuildBackdropControls(Transform* canvas, Image* backdrop) {
    auto* changer = backdrop->gameObject()->AddComponent<BackgroundChange>();
    changer->_backgroundMaterial = backdrop;
    changer->_backgroundChangeModels = BackdropSprites();

    // Two buttons, the 84-unit caption between them, and 12 units at each end. The caption is
    // placed at the centre with the same 84, so it fills the space between the buttons exactly;
    // change both numbers together.
    float height = kButton * 2 + 84 + 24;
    GameObject* column = SideColumn("BackdropControls", canvas, true, height);
    Button* up =
        IconButton("BackdropUp", column->transform(), kit::Icon::ChevronUp, {0.5f, 1}, {0, -12}, {0.5f, 1});
    up->onClick.AddListener(SKINSHELF_CALL(BackgroundChange, UpBackGroundSwipe, changer));
    Text* caption = kit::MakeText("Caption", column->transform(), "Backdrop", 26, style::TextMuted,
                                  TextAnchor::MiddleCenter);
    // The caption box is only as wide as the column, so a longer translation runs past the sides
    // on one line instead of wrapping into the buttons.
    caption->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
    kit::At(caption->rectTransform(), {0.5f, 0.5f}, {0, 0}, {kButton + 24, 84});
    Localized(caption, "PreviewBackdrop");
    Button* down = IconButton("BackdropDown", column->transform(), kit::Icon::ChevronDown, {0.5f, 0}, {0, 12},
                              {0.5f, 0});
    down->onClick.AddListener(SKINSHELF_CALL(BackgroundChange, DownBackGroundSwipe, changer));
    return column;
}

GameObject* BuildZoomControls(Transform* canvas, CameraInfoControls* zoom) {
    // Two buttons, 12 units at each end and 24 between the buttons.
    GameObject* column = SideColumn("ZoomControls", canvas, false, kButton * 2 + 24 + 24);
    // SKINSHELF_CALL stands for two arguments here, the operation string and the function to call,
    // which fill HoldButton's last two parameters.
    Button* in = HoldButton("ZoomIn", column->transform(), kit::Icon::ZoomIn, {0.5f, 1}, {0, -12},
                            SKINSHELF_CALL(CameraInfoControls, ZoomIn, zoom));
    in->GetComponent<kit::HeldKey>()->_keys = {KeyCode::Plus};
    Button* out = HoldButton("ZoomOut", column->transform(), kit::Icon::ZoomOut, {0.5f, 0}, {0, 12},
                             SKINSHELF_CALL(CameraInfoControls, ZoomOut, zoom));
    out->GetComponent<kit::HeldKey>()->_keys = {KeyCode::Minus};
    return column;
}

AnimationsScrollView* BuildAnimationPanel(Transform* canvas, GameObject* holder) {
    // The view component goes on the holder, because the panel it controls is switched off at the
    // end of this method and the holder is not.
    auto* view = holder->AddComponent<AnimationsScrollView>();

    Image* panel = kit::MakePanel("AnimationsPanel", canvas, style::Rgb(0x27233F, 0.92f), style::Radius);
    // The panel stretches between the left and right edges, so its width is given as a difference
    // from the parent's: -2 * Margin leaves one Margin free on each side.
    kit::Place(panel->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, kAnimationPanelOffset},
               {-2 * style::Margin, kAnimationPanelHeight});
    // The list runs sideways. Its inset of 18 above and below leaves 150 - 36 = 114 units of the
    // panel's height for the chips.
    ScrollRect* list = kit::MakeScrollList("List", panel->transform(), false, kChipGap);
    kit::Fill(list->rectTransform(), 0, 0, 18, 18);
    if (auto* row = list->content()->gameObject()->GetComponent<HorizontalLayoutGroup>())
        row->SetPadding({12, 12, 0, 0});
    Transform* content = list->content();
    for (const AnimationEntry& entry : kAnimations) {
        Button* b =
            kit::MakeButton(std::string("Anim_") + entry.trigger, content, entry.label, style::SurfaceRaised);
        b->rectTransform()->SetSizeDelta({kChipWidth, 0});
        Text* label = ChildText(b->gameObject(), "Label");
        label->SetFontSize(style::CaptionSize - 4);
        label->SetHorizontalOverflow(Text::HorizontalWrap::Overflow);
        // The label moves to a 44-unit strip at the foot of the chip, 4 units up and 8 in from
        // each side, which frees the upper part for the icon. At 140 wide it has 124 units, and
        // longer words overflow rather than wrap.
        kit::Place(label->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-16, 44});
        Image* icon = kit::MakeIcon("Icon", b->transform(), entry.icon, style::Text);
        kit::At(icon->rectTransform(), {0.5f, 1}, {0, -4}, {64, 64}, {0.5f, 1});
        Localized(label, entry.key);
        // Every chip carries its own component with its trigger, so the click handler needs no
        // argument and the chips share no state here.
        auto* fire = b->gameObject()->AddComponent<AnimationSetButton>();
        fire->_triggerNam = entry.trigger;
        b->onClick.AddListener(SKINSHELF_CALL(AnimationSetButton, AnimationSet, fire));
    }
    panel->gameObject()->SetActive(false);
    // BuildToolRow reads this pointer, so it must be set before that method runs.
    view->_animationsScroll = panel->gameObject();
    // Pause comes first and play second. The play button is made with the pause icon, so it starts
    // out showing the first state.
    view->_playButtonStates = {kit::IconSprite(kit::Icon::Pause), kit::IconSprite(kit::Icon::Play)};
    return view;
}

// Needs a view that BuildAnimationPanel has already finished, since the Escape helper is given its
// panel. In return it completes the view by setting _playButton. The row's transform goes on to
// BuildPreviewView.
Transform* BuildToolRow(Transform* canvas, AnimationsScrollView* view, SkinPreviewSceneManager* manager) {
    GameObject* row = kit::MakeRect("ToolRow", canvas);
    kit::Bottom(row->rectTransform(), kButton, kToolRowOffset);

    // The animations button flashes until the list has been opened once, and pulses on start.
    Button* animations = IconButton("Animations", row->transform(), kit::Icon::Animation, {0, 0.5f},
                                    {style::Margin, 0}, {0, 0.5f});
    animations->onClick.AddListener(SKINSHELF_CALL(AnimationsScrollView, Interact, view));
    animations->gameObject()->AddComponent<kit::EscapeWhileShown>()->_shown = view->_animationsScroll;
    auto* pulse = animations->gameObject()->AddComponent<Animator>(FtueAnimatorController());
    auto* hint = animations->gameObject()->AddComponent<AnimatiionSelectFTUE>();
    hint->_animator = pulse;
    hint->_buttonImage = Glyph(animations);
    hint->_buttonChangeColor = style::Gold;

    // The left group is counted from the left edge: one Margin, the animations button, one Gap,
    // then this one. AR and paint mirror this from the right edge, which leaves the middle of the
    // row free.
    Button* play = IconButton("PlayPause", row->transform(), kit::Icon::Pause, {0, 0.5f},
                              {style::Margin + kButton + style::Gap, 0}, {0, 0.5f});
    play->onClick.AddListener(SKINSHELF_CALL(AnimationsScrollView, PlayButtonClick, view));
    KeyShortcut::On(play, {KeyCode::Space});
    view->_playButton = Glyph(play);

    Button* ar = IconButton("Ar", row->transform(), kit::Icon::Ar, {1, 0.5f}, {-style::Margin, 0}, {1, 0.5f});
    ar->onClick.AddListener(SKINSHELF_CALL(SkinPreviewSceneManager, GoToAr, manager));

    // The scene link lives on an object of its own outside the canvas, and the paint button only
    // calls its Load.
    auto* toPaint = GameObject::Create("PaintLink")->AddComponent<GoToScene>();
    toPaint->_levelToLoad = "Paint";
    Button* paint = IconButton("Paint", row->transform(), kit::Icon::Brush, {1, 0.5f},
                               {-(style::Margin + kButton + style::Gap), 0}, {1, 0.5f});
    paint->onClick.AddListener(SKINSHELF_CALL(GoToScene, Load, toPaint));
    return row->transform();
}

// The bar is left empty here. AddPreviewActions later adds the export and share buttons, and the
// layout group arranges them.
GameObject* BuildActionBar(Transform* canvas) {
    GameObject* bar = kit::MakeRect("ActionBar", canvas);
    kit::Bottom(bar->rectTransform(), style::ButtonHeight, kActionBarOffset);
    auto* layout = bar->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(style::Gap);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // The bar sets the height of its children, while the buttons bring their own widths: 460 for
    // export and 360 for share, together 820 plus one Gap, centred between the margins.
    layout->SetChildControlHeight(true);
    layout->SetPadding({style::Margin, style::Margin, 0, 0});
    return bar;
}

Tutorial* BuildHint(Transform* canvas) {
    GameObject* holder = kit::MakeRect("Tutorial", canvas);
    kit::Fill(holder->rectTransform());
    // The component sits on the full-size holder and gets the card as _tapObject, so switching the
    // card off leaves the component's own object active.
    auto* tutorial = holder->AddComponent<Tutorial>();

    Image* card = kit::MakePanel("TapHint", holder->transform(), style::Surface, 36);
    // The card lies over the screen's controls, so its keys come before theirs: Escape closes it
    // before the Back arrow leaves the preview.
    auto* layer = card->gameObject()->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    // Order 1 lies between the preview canvas at 0 and the pop-up canvas at 10, so the card covers
    // the controls but stays under pop-ups.
    layer->SetSortingOrder(1);
    // The card starts at the same height as the animation panel, which keeps the tool row and
    // action bar below it uncovered.
    kit::Place(card->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, kAnimationPanelOffset},
               {-2 * style::Margin, 400});
    Image* icon = kit::MakeIcon("Icon", card->transform(), kit::Icon::Info, style::Accent);
    kit::At(icon->rectTransform(), {0, 1}, {40, -40}, {88, 88}, {0, 1});
    Text* text = kit::MakeText(
        "Text", card->transform(),
        "Drag to turn the character. Pinch with two fingers to resize it, twist them to spin it.",
        style::CaptionSize + 4, style::Text, TextAnchor::UpperLeft);
    // The insets keep the text off its neighbours. The icon ends at 40 + 88 = 128 from the left
    // and the text starts at 160; the button ends at 28 + 100 = 128 from the bottom and the text
    // stops at 150. Of the card's 400 units, 210 remain for the text's height.
    kit::Fill(text->rectTransform(), 160, 40, 40, 150);
    // Fingers or mouse, after the input in hand.
    auto* hintText = text->gameObject()->AddComponent<kit::PointerHint>();
    // Each kind of input has its own wording. The English text above is the one for fingers, so a
    // change to the gestures has to reach both keys.
    hintText->_touchKey = "PreviewHint";
    hintText->_mouseKey = "PreviewHintMouse";
    Button* ok = kit::MakeButton("Close", card->transform(), "Got it");
    kit::At(ok->rectTransform(), {1, 0}, {-40, 28}, {300, 100}, {1, 0});
    Localized(ChildText(ok->gameObject(), "Label"), "PreviewHintClose");
    ok->onClick.AddListener(SKINSHELF_CALL(Tutorial, Lock, tutorial));
    KeyShortcut::On(ok, {KeyCode::Escape, KeyCode::Return});

    tutorial->_tapObject = card->gameObject();
    card->gameObject()->SetActive(false);
    return tutorial;
}

// The window is built on the overlay canvas and returned, because the manager is created long
// before that canvas and receives the pointer afterwards.
GameObject* BuildArWindow(Transform* overlay, SkinPreviewSceneManager* manager) {
    GameObject* window = kit::MakePopUp("PlayServicesWindow", overlay, "AR is not available",
                                        "The AR mode shows your character in a simulated camera world on "
                                        "this computer, and that world could not be started here. Check that "
                                        "Skinshelf is up to date, then try again.");
    // The paths follow the layout of the kit's pop-up, with title and message under "Card"; if
    // that layout changes, these lookups have to change too.
    Localized(ChildText(window, "Card/Title"), "PreviewArTitle");
    Localized(ChildText(window, "Card/Message"), "PreviewArMessage");
    Button* close = kit::AddPopUpButton(window, "Close", "Close", style::SurfaceRaised);
    Localized(ChildText(close->gameObject(), "Label"), "PreviewArClose");
    close->onClick.AddListener(SKINSHELF_CALL(SkinPreviewSceneManager, Close, manager));
    KeyShortcut::On(close, {KeyCode::Escape});
    Button* store = kit::AddPopUpButton(window, "Store", "Learn more");
    Localized(ChildText(store->gameObject(), "Label"), "PreviewArStore");
    store->onClick.AddListener(SKINSHELF_CALL(SkinPreviewSceneManager, GoToPlayerServices, manager));
    return window;
}

} // namespace

void BuildSkinPreviewScene() {
    GameObject* canvas = kit::MakeCanvas("PreviewCanvas", 0);
    PreviewStage stage = BuildPreviewStage(canvas->transform(), true, kPreviewView);

    // The camera zooms along its view within these limits; the sideways-drag turn of the camera
    // controls is left off, since the touch gestures already turn the character.
    auto* zoom = stage.camera->gameObject()->AddComponent<CameraInfoControls>();
    zoom->_zoomSpeed = 2.5f;
    zoom->_minZoomDistance = 3.0f;
    zoom->_maxZoomDistance = -3.0f;
    zoom->_rotateSpeed = 0.5f;

    // One object without visuals carries the scene's logic components. BuildAnimationPanel is
    // given it as the holder and adds its view to it as well.
    GameObject* logic = GameObject::Create("PreviewLogic");
    logic->AddComponent<SetSkinToModel>();
    logic->AddComponent<TouchDetector>();
    // A drag turns the character (half a degree per pixel, at any frame rate), a pinch scales it
    // (300 pixels of spreading add 0.3) between a quarter of its size and 1.4 times (its hat
    // then still below the top of the view), a twist turns it.
    auto* handling = logic->AddComponent<InstatiateCharacter>();
    handling->_speed = 10;
    handling->_rotateSpeed = 0.5f;
    handling->_minScale = 0.25f;
    handling->_maxScale = 1.4f;
    handling->_scaleKoff = 1.5f;
    handling->_needMove = false;
    handling->_needToRotate = true;
    auto* manager = logic->AddComponent<SkinPreviewSceneManager>();

    PreviewParts parts;
    parts.canvas = canvas;
    // The panel and the hint are built ahead of the rows that use them: the tool row binds its
    // buttons to the animation view, and the help button binds to the tutorial.
    AnimationsScrollView* animations = BuildAnimationPanel(canvas->transform(), logic);
    Tutorial* tutorial = BuildHint(canvas->transform());
    BuildTopBar(canvas->transform(), parts, manager, tutorial);
    parts.skinChange = BuildNameRow(canvas->transform());
    GameObject* backdropColumn = BuildBackdropControls(canvas->transform(), stage.backdrop);
    GameObject* zoomColumn = BuildZoomControls(canvas->transform(), zoom);
    Transform* toolRow = BuildToolRow(canvas->transform(), animations, manager);
    parts.actionBar = BuildActionBar(canvas->transform());
    // Comes after the rows and columns because it takes the tool row, both side columns, the zoom
    // and the animation view. It also receives the animation panel's offset, so both panels can
    // share one height above the tool row.
    BuildPreviewView({canvas->transform(),
                      toolRow,
                      stage,
                      zoom,
                      animations,
                      kAnimationPanelOffset,
                      {backdropColumn, zoomColumn}});

    // Order 10 puts this canvas above the preview canvas at 0 and the hint card at 1.
    GameObject* overlay = kit::MakeCanvas("PreviewOverlay", 10);
    parts.overlayCanvas = overlay;
    manager->_playServicesWindow = BuildArWindow(overlay->transform(), manager);

    // By now the star slot, skin changer, action bar and overlay canvas are all set. Moving this
    // call further up would hand over null pointers, and without the overlay canvas the pop-ups
    // would land among the controls.
    AddPreviewActions(parts);
    BuildWaitPopUp(overlay->transform());
    BuildPermissionDialog(overlay->transform());
    BuildSaveFailurePopUp(overlay->transform());
}

} // namespace scenes
