/*
 * Queues finger and key events on a test engine, steps it frame by frame, and checks what the
 * static Input calls report after each step. Events go in through the engine's own input object
 * and are read back through Input, so a frame has to run between queueing and checking. Many
 * checks hold for one frame only, which makes the number of frames stepped part of each test. The
 * last tests turn to key names, transform rotation and re-parenting, and the language chosen for a
 * locale.
 */
#include "tests/engine/EngineTestSupport.h"

#include <functional>
#include <gtest/gtest.h>

using namespace engine;

TEST(Input, TouchPhasesFollowTheFinger) {
    TestEngine t;
    t.Boot("S", [] {});
    auto& in = t.engine.input();
    in.FingerDown(0, {10, 10});
    t.Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The finger also drives mouse button 0, so mouse code sees the same press.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    in.FingerMove(0, {40, 10});
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger went from x 10 to x 40, a delta of 30. The mouse axis reports a tenth of that,
    // 3.0.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 0));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    in.FingerUp(0, {40, 10});
    t.Frames(1);
    // A lifted finger is still listed for one frame, so that its end can be seen, and is gone in
    // the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    t.Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

// An up is held back until its down has had a frame, and later events keep their place behind it.
// Frame 1 shows the touch begin, frame 2 shows it end and Space go down, frame 3 shows Space go
// up. Applied all at once, a quick tap would be lost.
TEST(Input, ADownAndUpQueuedTogetherAreSeenInTwoFrames) {
    TestEngine t;
    t.Boot("S", [] {});
    auto& in = t.engine.input();
    in.FingerDown(0, {5, 5});
    in.FingerUp(0, {5, 5});
    in.Key(KeyCode::Space, true);
    in.Key(KeyCode::Space, false);
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    t.Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST(Input, AKeyKeepsTheModifiersOfItsOwnEvent) {
    TestEngine t;
    t.Boot("S", [] {});
    auto& in = t.engine.input();
    // Each row queues its events for a single frame and names the modifiers Z should have been
    // pressed with.
    struct Case {
        const char* what;
        std::function<void()> queue;
        unsigned modifiers;
    };
    const Case cases[] = {
        {"ctrl let go in the frame",
         [&] {
             // Control is down when Z arrives, so Z keeps it although the release is queued for
             // the same frame.
             in.Key(KeyCode::LeftControl, true);
             in.Key(KeyCode::Z, true);
             in.Key(KeyCode::LeftControl, false);
         },
         KeyModifiers::Control},
        // The window was focused with Ctrl already held: no Ctrl event, the key's own says so.
        {"the event's own", [&] { in.Key(KeyCode::Z, true, KeyModifiers::Control | KeyModifiers::Shift); },
         KeyModifiers::Control | KeyModifiers::Shift},
        {"ctrl pressed after",
         [&] {
             // Control comes after Z here, so it does not count: the modifiers are 0 and no
             // shortcut is seen, even though both keys went down together.
             in.Key(KeyCode::Z, true);
             in.Key(KeyCode::RightControl, true);
         },
         0},
    };
    for (const Case& c : cases) {
        c.queue();
        t.Frames(1);
        EXPECT_TRUE(Input::GetKeyDown(KeyCode::Z)) << c.what;
        EXPECT_EQ(Input::KeyDownModifiers(KeyCode::Z), c.modifiers) << c.what;
        // Control is what makes a shortcut; the row with Shift added still counts as one.
        EXPECT_EQ(Input::GetShortcutDown(KeyCode::Z), (c.modifiers & KeyModifiers::Control) != 0) << c.what;
        // Lets go of the keys so that the next row starts with none held. The left Control was
        // already released by the row that pressed it.
        in.Key(KeyCode::Z, false);
        in.Key(KeyCode::RightControl, false);
        t.Frames(1);
        EXPECT_EQ(Input::KeyDownModifiers(KeyCode::Z), 0u) << "only in the frame it went down";
    }
}

// The press is reported at x 5 although the finger was already queued to move on, so a hit test
// picks what was touched. The next frame ends the touch at x 90, where it was lifted.
TEST(Input, AFingerMovedInTheFrameItWentDownIsSeenWhereItWasPressed) {
    TestEngine t;
    t.Boot("S", [] {});
    auto& in = t.engine.input();
    in.FingerDown(0, {5, 5});
    in.FingerMove(0, {50, 5});
    in.FingerUp(0, {90, 5});
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(5, 5));
    t.Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(90, 5));
}

TEST(Input, ResetInputAxesClearsTheRestOfTheFrame) {
    TestEngine t;
    t.Boot("S", [] {});
    t.engine.input().Key(KeyCode::Escape, true);
    t.Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // The reset hides the key until the next frame. No up event was queued, so the key is still
    // held and GetKey is true again after the step.
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    t.Frames(1);
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, KeyNamesReadBothWays) {
    // The first row spells out std::pair so that the list's type can be deduced; the bare braces
    // below convert to it. Two spellings may share one key, and an unknown name gives None.
    for (auto [name, key] : {std::pair{"space", KeyCode::Space},
                             {"Escape", KeyCode::Escape},
                             {"esc", KeyCode::Escape},
                             {"a", KeyCode::A},
                             {"7", KeyCode::Alpha7},
                             {"nonsense", KeyCode::None}})
        EXPECT_EQ(KeyFromName(name), key) << name;
    EXPECT_STREQ(KeyName(KeyCode::Return), "return");
}

TEST(Transform, PositiveAngleAboutYTurnsClockwiseSeenFromAbove) {
    TestEngine t;
    t.Boot("S", [] {});
    Transform* tr = GameObject::Create("T")->transform();
    // Forward starts along +Z, and a quarter turn about Y brings it to +X.
    tr->Rotate({0, 90, 0});
    Vector3 f = tr->forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
    // A child keeps its world pose when re-parented with worldPositionStays.
    Transform* child = GameObject::Create("C")->transform();
    // The world position is set before the parent is. Had (1, 2, 3) been kept as the local
    // position, the parent's quarter turn would have put the child at (3, 2, -1).
    child->SetPosition({1, 2, 3});
    child->SetParent(tr, true);
    Vector3 p = child->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    // Angles survive the trip through a quaternion; the tolerance is wider because these are
    // degrees.
    Vector3 e = Quaternion::Euler(10, 20, 30).EulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

// The language part decides, with or without a country and encoding. "C" counts as English, and a
// code without a match is Other.
TEST(Application, LanguageFromLocale) {
    for (auto [locale, lang] : {std::pair{"ru_RU.UTF-8", SystemLanguage::Russian},
                                {"ru", SystemLanguage::Russian},
                                {"uk_UA.UTF-8", SystemLanguage::Ukrainian},
                                {"be_BY", SystemLanguage::Belarusian},
                                {"en_GB.UTF-8", SystemLanguage::English},
                                {"C", SystemLanguage::English},
                                {"", SystemLanguage::Unknown},
                                {"xx", SystemLanguage::Other}})
        EXPECT_EQ(LanguageFromLocale(locale), lang) << locale;
}
