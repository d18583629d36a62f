/*
 * Exercises the preview screen's animation controls without a loaded scene and checks what they
 * leave behind: animator state and speed, button picture and colour, panel visibility, saved
 * preferences and reported events. Each test builds its own World, creates the objects and
 * components by hand, and presses a control by calling its method directly. Frames have to run in
 * between, because the lookup of the character, animator triggers and timed colour changes show
 * their result on a later frame. PanelWorld and AddHint do the wiring that several tests share.
 */
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene3d/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "preview/AnimatiionSelectFTUE.h"
#include "preview/AnimationListUI.h"
#include "preview/AnimationSet.h"
#include "preview/AnimationSetButton.h"
#include "preview/AnimationsScrollView.h"
#include "preview/Tutorial.h"
#include "scenes/templates/PlayerAnimations.h"
#include "tests/preview/PreviewTestSupport.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::GameObject;
using engine::PlayerPrefs;
using previewtest::World;

namespace {

// Each call makes a separate sprite and texture, and the tests compare sprites by pointer, so
// equal-looking pictures still count as different ones.
std::shared_ptr<engine::Sprite> Sprite(const char* name) {
    auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
    s->SetName(name);
    return s;
}

// A character tagged "Player" whose animation controller sits on a child, as on the app's model.
engine::Animator* AddCharacter() {
    GameObject* player = GameObject::Create("Player");
    player->SetTag("Player");
    // The animator sits below the tagged object on purpose: a lookup that searched the tagged
    // object alone would not find it.
    GameObject* model = GameObject::Create("Model", player->transform());
    return model->AddComponent<engine::Animator>(scenes::PlayerAnimatorController());
}

// The World base is constructed before these members, so an engine is already there when their
// initialisers create game objects. The members also rely on their own order, since the
// constructor body wires them together.
struct PanelWorld : World {
    GameObject* panel = GameObject::Create("Panel");
    engine::Image* playImage = GameObject::Create("PlayButton")->AddComponent<engine::Image>();
    AnimationsScrollView* view = GameObject::Create("Animations")->AddComponent<AnimationsScrollView>();
    std::shared_ptr<engine::Sprite> sceneSprite = Sprite("scene"), playing = Sprite("playing"),
                                    paused = Sprite("paused");

    PanelWorld() {
        AddSender();
        view->_animationsScroll = panel;
        view->_playButton = playImage;
        // Order matters: the first picture is expected while playing, the second while paused.
        view->_playButtonStates = {playing, paused};
        // A third picture, different from both states, shows whether the view touches the button
        // before the first press.
        playImage->SetSprite(sceneSprite);
        panel->SetActive(false);
    }
};

// Plain pointers to components that belong to the current World's objects, so they must not be
// used once that World is gone.
struct FlashingButton {
    engine::Image* image;
    engine::Animator* animator;
    AnimatiionSelectFTUE* hint;
};

// Needs a living World. The fields are filled in before any frame runs, so the hint has its
// animator, image and colour by the time it starts.
FlashingButton AddHint(Color highlight) {
    GameObject* button = GameObject::Create("AnimationsButton");
    FlashingButton b;
    b.image = button->AddComponent<engine::Image>();
    b.animator = button->AddComponent<engine::Animator>(scenes::FtueAnimatorController());
    b.hint = button->AddComponent<AnimatiionSelectFTUE>();
    b.hint->_animator = b.animator;
    b.hint->_buttonImage = b.image;
    b.hint->_buttonChangeColor = highlight;
    return b;
}

// Compared exactly, so a blend between this and white would fail the flashing test.
constexpr Color kRed{1, 0, 0, 1};

} // namespace

TEST(AnimationsScrollView, PlayPauseFlipsTheSpeedAndTheButtonsPicture) {
    PanelWorld w;
    engine::Animator* animator = AddCharacter();
    w.Frame();
    ASSERT_EQ(w.view->_animator.Get(), animator) << "found on the character's child";
    EXPECT_EQ(w.playImage->sprite(), w.sceneSprite) << "untouched until the first press";
    EXPECT_EQ(animator->speed(), 1);

    w.view->PlayButtonClick();
    EXPECT_FALSE(w.view->_isPlaying);
    EXPECT_EQ(animator->speed(), 0);
    EXPECT_EQ(w.playImage->sprite(), w.paused);

    w.view->OpenAnimation("wave"); // a new animation does not resume playback
    // The frame applies the trigger. The state changes even at speed 0, so a paused character
    // switches animation without starting to play.
    w.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "wave");
    EXPECT_EQ(animator->speed(), 0);

    w.view->PlayButtonClick();
    EXPECT_TRUE(w.view->_isPlaying);
    EXPECT_EQ(animator->speed(), 1);
    EXPECT_EQ(w.playImage->sprite(), w.playing);

    w.view->_playButton = nullptr; // the picture is optional
    w.view->PlayButtonClick();
    EXPECT_EQ(animator->speed(), 0);
}

TEST(AnimationsScrollView, ButtonsReportUseEvenBeforeTheCharacterExists) {
    PanelWorld w;
    auto* button = GameObject::Create("Dance")->AddComponent<AnimationSetButton>();
    button->_triggerNam = "dance";
    w.Frame();
    button->AnimationSet(); // nothing to animate yet: nothing is queued either
    EXPECT_EQ(w.Events(), std::vector<std::string>{"Animation use"});

    engine::Animator* animator = AddCharacter();
    w.Frame();
    // Still idle a frame after the character was found, which proves the early press was reported
    // but not stored for later.
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    button->AnimationSet();
    w.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "dance");
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"Animation use", "Animation use"}));
}

TEST(AnimationsScrollView, InteractTogglesThePanelAndEndsTheHint) {
    {
        SCOPED_TRACE("without a hint in the scene");
        PanelWorld w;
        w.panel->SetActive(true); // shown in the scene: the first press still "opens" it
        // The press follows the view's own flag, which starts out closed, and not the panel's real
        // visibility. The first press therefore leaves the panel shown and the second hides it.
        w.view->Interact();
        EXPECT_TRUE(w.view->_isOpened);
        EXPECT_TRUE(w.panel->activeSelf());
        w.view->Interact();
        EXPECT_FALSE(w.panel->activeSelf());
    }
    {
        SCOPED_TRACE("opening during the first 2 s: no flash ever, the hint is seen");
        PanelWorld w;
        FlashingButton b = AddHint(kRed);
        // 64 frames of 1/64 s are one second, halfway through the wait before the first flash.
        w.Frames(64);
        w.view->Interact();
        EXPECT_TRUE(w.panel->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim", 0), 1);
        // Four more seconds go well past the 2 s mark. Every frame is checked because a highlight
        // lasts only about 23 frames and a single look at the end could miss it.
        for (int frame = 0; frame < 64 * 4; ++frame) {
            w.Frame();
            ASSERT_EQ(b.image->color(), Color::White()) << "frame " << frame;
        }
    }
}

TEST(AnimatiionSelectFTUE, FlashesInCyclesTwoSecondsAfterItStarts) {
    World w;
    FlashingButton b = AddHint(kRed);
    // Each frame's colour: runs of the highlight and white, in order.
    std::vector<std::pair<bool, int>> runs;
    // -1 means not seen yet. Frames count from 1, so a wait of 2 s, or 128 frames, puts the first
    // highlight near frame 129.
    int firstHighlight = -1;
    for (int frame = 1; frame <= 64 * 6; ++frame) {
        w.Frame();
        Color c = b.image->color();
        ASSERT_TRUE(c == kRed || c == Color::White());
        bool red = c == kRed;
        if (red && firstHighlight < 0) firstHighlight = frame;
        // A change of colour opens a new run and an unchanged one lengthens the last, so run 0 is
        // the white wait and odd runs are highlights.
        if (runs.empty() || runs.back().first != red)
            runs.push_back({red, 1});
        else
            ++runs.back().second;
    }
    EXPECT_EQ(b.animator->CurrentStateName(), "Idle") << "the FTUE pulse ran and ended";
    // 2 s of waiting, then ten frames and 0.2 s of the highlight, ten frames and 0.5 s of white.
    EXPECT_NEAR(firstHighlight, 129, 2);
    ASSERT_GE(runs.size(), 6u);
    // Run 0 is the initial wait and the last run is cut short by the end of the loop, so neither
    // has a cycle's length. In between, a highlight should last 10 + 12.8 = 22.8 frames and a
    // white run 10 + 32 = 42, within two frames.
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].first, i % 2 == 1);
        EXPECT_NEAR(runs[i].second, runs[i].first ? 10 + 0.2 * 64 : 10 + 0.5 * 64, 2);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim", 0), 0) << "flashing is not seeing";
    b.hint->AnimationUIStop();
    EXPECT_EQ(b.image->color(), Color::White());
    w.Frames(64 * 2);
    EXPECT_EQ(b.image->color(), Color::White());
    EXPECT_EQ(PlayerPrefs::GetInt("FirstAnim", 0), 1);
}

TEST(AnimatiionSelectFTUE, OnceSeenItOnlyPulses) {
    World w;
    // Stored before the hint exists, so it is already there when the hint starts.
    PlayerPrefs::SetInt("FirstAnim", 1);
    FlashingButton b = AddHint(kRed);
    w.Frame();
    EXPECT_EQ(b.animator->CurrentStateName(), "FTUE") << "the trigger is set on every start";
    for (int frame = 0; frame < 64 * 4; ++frame) {
        w.Frame();
        ASSERT_EQ(b.image->color(), Color::White());
    }
}

TEST(AnimationSet, ReportsTheTriggerStraightToTheClient) {
    World w; // no event sender: this one goes to the analytics client itself
    auto* set = GameObject::Create("Set")->AddComponent<AnimationSet>();
    w.Frame();
    set->AnimationTriggerSet("wave");
    // An empty trigger is still reported: the name is appended to a fixed prefix, which leaves
    // "Open animation " with its trailing space.
    set->AnimationTriggerSet("");
    engine::Animator* animator = AddCharacter();
    w.Frame();
    set->AnimationTriggerSet("jump");
    w.Frame();
    EXPECT_EQ(animator->CurrentStateName(), "jump");
    EXPECT_EQ(w.Events(),
              (std::vector<std::string>{"Open animation wave", "Open animation ", "Open animation jump"}));
}

TEST(AnimationListUI, TogglesTheListWithFixedEnglishCaptions) {
    World w;
    auto* ui = GameObject::Create("ListUI")->AddComponent<AnimationListUI>();
    ui->_animationsList = GameObject::Create("List");
    ui->_openButtonText = GameObject::Create("Caption")->AddComponent<engine::Text>();
    // The first element spells out std::pair so that the bare braces after it take the same type.
    // The caption names what the next press will do, hence "Close" while the list is open.
    for (auto [opened, caption] : {std::pair{true, "Close"}, {false, "Open"}, {true, "Close"}}) {
        ui->OpenButtonbInput();
        EXPECT_EQ(ui->_isOpened, opened);
        EXPECT_EQ(ui->_animationsList->activeSelf(), opened);
        EXPECT_EQ(ui->_openButtonText->text(), caption);
    }
}

TEST(Tutorial, ShowsOnlyWhileUnlocked) {
    World w;
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    // Checked before any frame runs: the shared instance must be set as soon as the component is
    // added.
    EXPECT_EQ(Tutorial::_instance.Get(), tutorial);
    GameObject* hint = GameObject::Create("Hint");
    hint->SetActive(false);
    tutorial->_tapObject = hint;
    // Lock hides the hint and makes the next Activate do nothing. UnLock does not bring the hint
    // back by itself, so it stays hidden until the last Activate.
    struct Step {
        void (Tutorial::*operation)();
        bool shown;
    } steps[] = {{&Tutorial::Activate, true}, {&Tutorial::DeActivate, false}, {&Tutorial::Activate, true},
                 {&Tutorial::Lock, false},    {&Tutorial::Activate, false},   {&Tutorial::UnLock, false},
                 {&Tutorial::Activate, true}};
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        (tutorial->*step.operation)();
        EXPECT_EQ(hint->activeSelf(), step.shown);
    }
}
