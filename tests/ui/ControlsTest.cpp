/*
 * Drives buttons, input fields, filled images and keyboard focus through simulated input, and
 * checks their state, colours and listener calls. Each fixture builds on the one before: a canvas,
 * then a wired input field with a second box to tap, then key chords. Input is queued on the
 * engine and takes effect when frames run, so the helpers pair every event with a frame. Most
 * tests read results straight from the control, while the field fixture also records its end-edit
 * and change notifications in order.
 */
#include "platform/engine/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiTestSupport.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct ControlsFixture : ::testing::Test {
    UiTest t;
    Canvas* canvas = nullptr;
    void SetUp() override { canvas = t.MakeCanvas(); }
};

TEST_F(ControlsFixture, ButtonCallsItsListenersOnATap) {
    auto* g = UiTest::Box("Button", canvas->transform(), 100, 100, 200, 80);
    auto* button = g->AddComponent<Button>();
    std::vector<std::string> calls;
    button->onClick.AddListener("Menu.Open", [&] { calls.push_back("open"); });
    button->onClick.AddListener("Menu.Count", [&] { calls.push_back("count"); });
    // The box spans x 100 to 300 and y 100 to 180, so this point is inside it. Both listeners run,
    // in the order they were added.
    t.Tap({150, 140});
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "count"}));
    EXPECT_TRUE(button->onClick.Calls("Menu.Open"));

    button->onClick.RemoveAllListeners();
    button->onClick.AddListener("Menu.Other", [&] { calls.push_back("other"); });
    t.Tap({150, 140});
    EXPECT_EQ(calls, (std::vector<std::string>{"open", "count", "other"}));
}

TEST_F(ControlsFixture, NonInteractableButtonIgnoresTapsAndPresses) {
    auto* g = UiTest::Box("Button", canvas->transform(), 100, 100, 200, 80);
    auto* button = g->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener("Count", [&] { ++clicks; });

    button->SetInteractable(false);
    t.Tap({150, 140});
    EXPECT_FALSE(button->Press());
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(clicks, 0);

    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button->Press()) << "inside a non-interactable group";
    group->SetInteractable(true);
    EXPECT_TRUE(button->Press());
    g->SetActive(false);
    EXPECT_FALSE(button->Press()) << "inactive";
    // The count is 1 because only the Press that returned true called the listener. The tap and
    // the three refused presses, for the button's own flag, its group and its inactive object,
    // left it alone.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsFixture, ButtonTintsItsGraphicWithoutTouchingItsColour) {
    auto* g = UiTest::Box("Button", canvas->transform(), 100, 100, 200, 80);
    auto* image = g->GetComponent<Image>();
    auto* button = g->AddComponent<Button>();
    image->SetColor({1, 0, 0, 1});
    Selectable::ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    button->SetColors(colors);

    t.Down({150, 140});
    EXPECT_TRUE(button->isPressed());
    // The drawn colour is the image's colour times the tint of the button's state: red 1 x 0.5
    // gives 0.5, and alpha stays 1. The disabled tint below works the same way on alpha, 1 x 0.25,
    // while color() keeps the value that was set.
    EXPECT_EQ(image->DrawColor(), (Color{0.5f, 0, 0, 1}));
    t.Up({150, 140});
    EXPECT_EQ(image->DrawColor(), (Color{1, 0, 0, 1}));
    button->SetInteractable(false);
    EXPECT_EQ(image->DrawColor(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(image->color(), (Color{1, 0, 0, 1}));
}

// The field covers x 100 to 400 and y 500 to 560, so tests tap it at (200, 530). The Elsewhere box
// covers y 100 to 160 and takes the taps at (200, 130) that leave the field.
struct FieldFixture : ControlsFixture {
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> ended;
    std::vector<std::string> changed;

    void SetUp() override {
        ControlsFixture::SetUp();
        auto* g = UiTest::Box("Field", canvas->transform(), 100, 500, 300, 60);
        auto* text = UiTest::Box("Text", g->transform(), 0, 0, 300, 60, false);
        label = text->AddComponent<Text>();
        auto* hint = UiTest::Box("Placeholder", g->transform(), 0, 0, 300, 60, false);
        placeholder = hint->AddComponent<Text>();
        placeholder->SetText("Day");
        field = g->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->onEndEdit.AddListener("Test.End", [this](std::string s) { ended.push_back(s); });
        field->onValueChanged.AddListener("Test.Change", [this](std::string s) { changed.push_back(s); });
        UiTest::Box("Elsewhere", canvas->transform(), 100, 100, 300, 60);
    }
    // The whole string goes in as one text event, so a focused field reports one change per call,
    // not one per letter.
    void Type(const std::string& text) {
        t.engine.input().Text(text);
        t.Frames(1);
    }
    // Press and release get a frame each. This sends a key event only and no text, so
    // Key(KeyCode::A) types no letter.
    void Key(KeyCode key) {
        t.engine.input().Key(key, true);
        t.Frames(1);
        t.engine.input().Key(key, false);
        t.Frames(1);
    }
};

TEST_F(FieldFixture, TapFocusesTypingEditsReturnEndsTheEdit) {
    EXPECT_TRUE(placeholder->enabled());
    Type("x");
    EXPECT_EQ(field->text(), "") << "not focused yet";

    t.Tap({200, 530});
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(placeholder->enabled()) << "the focused empty field shows its caret, not the hint";
    Type("12");
    Key(KeyCode::Backspace);
    Type("3");
    EXPECT_EQ(field->text(), "13");
    EXPECT_EQ(label->text(), "13");
    EXPECT_FALSE(placeholder->enabled());
    // One entry for each step that altered the text: typing "12", the Backspace, then typing "3".
    // The "x" typed before the tap is missing because the field was not focused and did not
    // change.
    EXPECT_EQ(changed, (std::vector<std::string>{"12", "1", "13"}));
    EXPECT_TRUE(ended.empty());

    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"13"}));
    Type("9");
    EXPECT_EQ(field->text(), "13") << "the edit has ended";

    t.Tap({200, 530});
    Type("9");
    EXPECT_EQ(field->text(), "139") << "a new tap focuses again";
}

TEST_F(FieldFixture, TappingElsewhereEndsTheEditOnce) {
    t.Tap({200, 530});
    Type("7");
    t.Tap({200, 130});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"7"}));
    t.Tap({200, 130});
    // The second tap outside finds no edit to end, so the listener is not called again.
    EXPECT_EQ(ended.size(), 1u);

    // Emptied and left, the field shows its hint again.
    t.Tap({200, 530});
    // The tap at x = 200 is to the right of the single character, so the caret stands after the
    // "7" and Backspace removes it.
    Key(KeyCode::Backspace);
    t.Tap({200, 130});
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(FieldFixture, CaretKeysEditInsideTheText) {
    t.Tap({200, 530});
    Type("ac");
    Key(KeyCode::LeftArrow);
    // After "ac" the caret is at 2, and the left arrow moves it to 1, between the letters, so "b"
    // goes in the middle. Home and Delete then remove the "a" in front, End and Backspace the "c"
    // at the back.
    Type("b");
    EXPECT_EQ(field->text(), "abc");
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "bc");
    Key(KeyCode::End);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "b");
    Key(KeyCode::Home);
    Key(KeyCode::Backspace); // nothing before the caret
    EXPECT_EQ(field->text(), "b");
    EXPECT_EQ(field->caretPosition(), 0);
}

// Each of these Cyrillic letters takes two bytes in UTF-8. "Жук" is six bytes, yet the caret must
// read 3 and one Backspace must remove a whole letter. With two letters left and a limit of four,
// only two of the next four letters fit.
TEST_F(FieldFixture, CaretCountsCharactersNotBytes) {
    field->SetCharacterLimit(4);
    t.Tap({200, 530});
    Type("Жук");
    EXPECT_EQ(field->caretPosition(), 3);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Жу");
    Type("ёжик");
    EXPECT_EQ(field->text(), "Жуёж") << "cut at four characters";
}

TEST_F(FieldFixture, IntegerFieldTakesDigitsAndOneLeadingMinus) {
    field->SetContentType(InputField::ContentType::IntegerNumber);
    t.Tap({200, 530});
    // Filtering goes character by character: the leading minus, 1, 2 and 3 are kept, while the
    // letter, the later minus and the dot are dropped without stopping the rest.
    Type("-1a2-.3");
    EXPECT_EQ(field->text(), "-123");
    Key(KeyCode::Home);
    Type("5-");
    EXPECT_EQ(field->text(), "-123") << "nothing goes before the sign";
}

TEST_F(FieldFixture, ASelectedTextIsReplacedByTypingOrErasedWhole) {
    auto* mark = UiTest::Box("Selection", field->transform(), 0, 0, 300, 60, false)->AddComponent<Image>();
    field->SetSelectionGraphic(mark);
    field->SetSelectAllOnFocus(true);
    field->SetText("#000000");
    EXPECT_FALSE(mark->enabled());
    t.Tap({200, 530});
    EXPECT_TRUE(field->allSelected());
    EXPECT_TRUE(mark->enabled());
    Type("#33CC66");
    EXPECT_EQ(field->text(), "#33CC66") << "typing or a paste replaces the selection";
    EXPECT_FALSE(mark->enabled());
    Type("7");
    EXPECT_EQ(field->text(), "#33CC667") << "then the text grows again";

    Key(KeyCode::A); // without Ctrl: an A key alone selects nothing
    EXPECT_FALSE(field->allSelected());
    // Control is held around the helper by hand, so it is down for both of the frames Key runs.
    t.engine.input().Key(KeyCode::LeftControl, true);
    Key(KeyCode::A);
    t.engine.input().Key(KeyCode::LeftControl, false);
    EXPECT_TRUE(field->allSelected());
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "") << "one Backspace erases the selection";

    field->SetText("abc");
    t.engine.input().Key(KeyCode::LeftControl, true);
    Key(KeyCode::A);
    t.engine.input().Key(KeyCode::LeftControl, false);
    // Home drops the selection and puts the caret at 0. Were the text still selected, the "x"
    // would replace it and leave "x" alone.
    Key(KeyCode::Home);
    Type("x");
    EXPECT_EQ(field->text(), "xabc") << "a caret key ends the selection";
}

TEST_F(FieldFixture, SetTextNotifiesAndKeepsTheLimit) {
    field->SetCharacterLimit(2);
    field->SetText("2024");
    EXPECT_EQ(field->text(), "20");
    EXPECT_EQ(label->text(), "20");
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
    // Listeners receive the text after the cut, "20" and not "2024". Setting text from code
    // reports a change but never an end of edit, as no edit was under way.
    EXPECT_EQ(changed, (std::vector<std::string>{"20", ""}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(FieldFixture, ADialogOpenedOverTheFocusedFieldEndsItsEditAndHidesTheRing) {
    // Focus comes from the keyboard here, not from a tap, because the ring is shown for keyboard
    // focus and the test needs it visible before the dialog hides it.
    Key(KeyCode::Tab);
    ASSERT_EQ(t.events->currentSelectedGameObject(), field->gameObject());
    Type("1");
    ASSERT_EQ(field->text(), "1");
    ASSERT_TRUE(t.events->focusVisible());

    UiTest::Box("Dialog", canvas->transform(), 0, 400, 540, 300); // covers the field
    // One frame is enough for the covered field to lose focus; no tap or key is sent to it.
    t.Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"1"}));
    EXPECT_FALSE(t.events->focusVisible());
    Type("2");
    EXPECT_EQ(field->text(), "1") << "typing no longer reaches the covered field";
}

TEST_F(FieldFixture, HidingAFocusedFieldEndsTheEdit) {
    t.Tap({200, 530});
    Type("4");
    field->gameObject()->SetActive(false);
    EXPECT_EQ(ended, (std::vector<std::string>{"4"}));
}

TEST(ImageControl, FillAmountStaysWithinZeroAndOne) {
    UiTest t;
    Canvas* canvas = t.MakeCanvas();
    auto* image = UiTest::Box("Bar", canvas->transform(), 0, 0, 200, 20)->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-0.2f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    image->SetFillAmount(0.25f);
    // A quarter of the 200-unit bar is 50 wide. From the default origin it starts at 0, and from
    // the right it starts at 200 - 50 = 150.
    EXPECT_EQ(image->DrawRect(), (Rect{0, 0, 50, 20}));
    image->SetFillOrigin(Image::Right);
    EXPECT_EQ(image->DrawRect(), (Rect{150, 0, 50, 20}));
}

} // namespace

// Shortcuts hold Control (or Shift) while another key goes down and up.
struct ShortcutFixture : FieldFixture {
    // The modifier goes down a frame before the key and comes up after the key's release has been
    // read, so it is held for the key's whole press. A chord takes four frames.
    void Chord(KeyCode modifier, KeyCode key) {
        t.engine.input().Key(modifier, true);
        t.Frames(1);
        Key(key);
        t.engine.input().Key(modifier, false);
        t.Frames(1);
    }
};

TEST_F(ShortcutFixture, SelectCopyCutAndPasteThroughTheClipboard) {
    Clipboard::SetBackend({}, {});
    t.Tap({200, 530});
    Type("hello world");
    Chord(KeyCode::LeftShift, KeyCode::Home); // selects everything before the caret
    EXPECT_EQ(field->selectionStart(), 0);
    EXPECT_EQ(field->selectionEnd(), 11);
    Chord(KeyCode::LeftControl, KeyCode::C);
    EXPECT_EQ(Clipboard::GetText(), "hello world");

    Key(KeyCode::End); // drops the selection
    EXPECT_EQ(field->selectionStart(), field->selectionEnd());
    // The caret starts at 11, after the last letter, and five steps left extend the selection to 6
    // through 11, which is "world". The space at 5 stays behind after the cut.
    for (int i = 0; i < 5; ++i)
        Chord(KeyCode::LeftShift, KeyCode::LeftArrow);
    Chord(KeyCode::LeftControl, KeyCode::X);
    EXPECT_EQ(field->text(), "hello ");
    EXPECT_EQ(Clipboard::GetText(), "world");

    Chord(KeyCode::LeftControl, KeyCode::A);
    Type("x"); // typing replaces the selection
    EXPECT_EQ(field->text(), "x");

    // A pasted path loses its line break; inner breaks become spaces.
    Clipboard::SetText("/home/a b\nc\n");
    Chord(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->text(), "x/home/a b c");
    Chord(KeyCode::LeftControl, KeyCode::A);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(ShortcutFixture, AQuickCtrlAStillSelectsWhenCtrlIsLetGoInTheSameFrame) {
    t.Tap({200, 530});
    Type("hello");
    // Ctrl goes down and up around A before the frame reads them: the A's own event had Ctrl.
    auto& in = t.engine.input();
    in.Key(KeyCode::LeftControl, true);
    in.Key(KeyCode::A, true);
    in.Key(KeyCode::LeftControl, false);
    // By the time this frame reads the queue Control is already up, so asking whether the key is
    // held now would miss the chord.
    t.Frames(1);
    in.Key(KeyCode::A, false);
    t.Frames(1);
    EXPECT_EQ(field->selectionStart(), 0);
    EXPECT_EQ(field->selectionEnd(), 5);
    EXPECT_EQ(field->text(), "hello") << "no letter typed";
}

TEST_F(ShortcutFixture, EveryTapOnAFieldForCodesSelectsTheWholeCode) {
    Clipboard::SetBackend({}, {});
    field->SetSelectAllOnFocus(true);
    field->SetText("#112233");
    for (int tap = 0; tap < 2; ++tap) {
        // The taps land at x = 150 and x = 250. The seven characters end near x = 154, so the
        // first is on the text and the second beyond it. The first also gives focus, while the
        // second finds the field already focused, and both must select all.
        t.Tap({150 + 100.0f * tap, 530});
        EXPECT_EQ(field->selectionStart(), 0) << "tap " << tap;
        EXPECT_EQ(field->selectionEnd(), 7) << "tap " << tap;
        // The caret moved away between the taps.
        Key(KeyCode::End);
    }
    t.Tap({200, 530});
    Clipboard::SetText("#AABBCC");
    Chord(KeyCode::LeftControl, KeyCode::V);
    EXPECT_EQ(field->text(), "#AABBCC") << "the paste replaced the code";
}

TEST_F(ShortcutFixture, PasteKeepsTheCharacterLimit) {
    Clipboard::SetBackend({}, {});
    field->SetCharacterLimit(4);
    t.Tap({200, 530});
    Clipboard::SetText("Жучок");
    // The limit cuts a paste by characters, as it does typing: four of the five letters go in. The
    // right Control key is used here, so both sides of the keyboard are covered.
    Chord(KeyCode::RightControl, KeyCode::V);
    EXPECT_EQ(field->text(), "Жучо");
}

// Without a renderer a character is 0.55 of the font size wide: at 14 px the field's line starts
// at x = 100 and character boundary i sits at 100 + round(7.7 i).
float BoundaryX(int i) {
    // Boundary 6 is at 100 + round(46.2) = 146 and boundary 9 at 100 + round(69.3) = 169.
    return 100 + std::round(7.7f * i);
}

TEST_F(ShortcutFixture, CtrlMovesAndErasesByWord) {
    t.Tap({200, 530});
    Type("Жук big, мир_2");
    // The steps are cumulative: each starts from the text and caret the last one left. The text
    // has 14 characters, so the first step goes from 14 to 9, which shows that the underscore
    // belongs to the word "мир_2". Going left stops at the start of a word (9, 4, 0), going right
    // at its end (3, 7). The erasing steps remove the same spans: Delete from 4 takes the comma
    // and space along with the next word.
    struct Step {
        KeyCode key;
        const char* text;
        int caret;
    };
    // Letters of any script and digits make words; spaces and commas part them.
    const Step steps[] = {
        {KeyCode::LeftArrow, "Жук big, мир_2", 9},
        {KeyCode::LeftArrow, "Жук big, мир_2", 4},
        {KeyCode::LeftArrow, "Жук big, мир_2", 0},
        {KeyCode::RightArrow, "Жук big, мир_2", 3},
        {KeyCode::RightArrow, "Жук big, мир_2", 7},
        {KeyCode::Backspace, "Жук , мир_2", 4},
        {KeyCode::Delete, "Жук ", 4},
        {KeyCode::Backspace, "", 0},
    };
    for (const Step& step : steps) {
        Chord(KeyCode::LeftControl, step.key);
        EXPECT_EQ(field->text(), step.text) << static_cast<int>(step.key);
        EXPECT_EQ(field->caretPosition(), step.caret) << step.text;
    }
}

TEST_F(ShortcutFixture, PointerPlacesTheCaretSelectsAndFeedsThePrimarySelection) {
    Clipboard::SetBackend({}, {});
    Clipboard::SetPrimaryBackend({}, {});
    Clipboard::SetText("copied");
    // Both buffers get known contents first, so the checks below can tell which of them a step
    // wrote to.
    Clipboard::SetPrimaryText("");
    t.Tap({200, 530});
    Type("hello big world");
    EXPECT_EQ(Clipboard::GetPrimaryText(), "") << "typing selects nothing";

    // Boundary 6 is at 146 and 7 at 154, so x = 148 is nearest to 6. The caret goes to the closest
    // boundary, not to the character under the pointer.
    t.Tap({BoundaryX(6) + 2, 530});
    EXPECT_EQ(field->caretPosition(), 6);
    EXPECT_EQ(field->selectionStart(), field->selectionEnd());

    t.Drag({BoundaryX(6), 530}, {BoundaryX(9) + 1, 530}, 6);
    EXPECT_EQ(field->selectionStart(), 6);
    EXPECT_EQ(field->selectionEnd(), 9);
    EXPECT_EQ(Clipboard::GetPrimaryText(), "big") << "a selection becomes the primary selection";

    // A double click selects the word under it; a single click later only moves the caret.
    t.Tap({BoundaryX(12), 530});
    t.Tap({BoundaryX(12), 530});
    EXPECT_EQ(field->selectionStart(), 10);
    EXPECT_EQ(field->selectionEnd(), 15);
    EXPECT_EQ(Clipboard::GetPrimaryText(), "world");
    // The wait keeps the next tap from counting as part of the double click, so it only places the
    // caret.
    t.Frames(60);
    t.Tap({BoundaryX(1), 530});
    EXPECT_EQ(field->selectionStart(), field->selectionEnd());
    EXPECT_EQ(field->caretPosition(), 1);
    EXPECT_EQ(Clipboard::GetPrimaryText(), "world") << "dropping a selection keeps the primary one";

    // A middle click pastes the primary selection where it points, on one line.
    Clipboard::SetPrimaryText("new\n");
    t.engine.input().MouseMove({BoundaryX(5), 530});
    t.engine.input().MouseButton(2, true);
    t.Frames(1);
    t.engine.input().MouseButton(2, false);
    t.Frames(1);
    // Boundary 5 is between "hello" and the space. The line break is dropped, three characters go
    // in there, and the caret ends behind them at 5 + 3 = 8.
    EXPECT_EQ(field->text(), "hellonew big world");
    EXPECT_EQ(field->caretPosition(), 8);
    EXPECT_EQ(Clipboard::GetText(), "copied") << "the clipboard is another buffer";
}

TEST_F(ShortcutFixture, ALongTextScrollsInsideTheFieldAroundTheCaret) {
    // 39 characters of 7.7 units fit the 300-unit label; the text is 60.
    const std::string text = "/home/player/Pictures/Skinshelf/A rather long nam (slim).png";
    ASSERT_EQ(text.size(), 60u);
    t.Tap({200, 530});
    Type(text);
    EXPECT_EQ(label->horizontalOverflow(), Text::HorizontalWrap::Overflow) << "one line, never wrapped";
    // 60 characters less the 39 that fit leave 21 hidden on the left.
    EXPECT_EQ(field->shownFrom(), 21);
    EXPECT_EQ(label->text(), text.substr(21)) << "the end, where the caret is, shows";
    // A click at the field's right edge is the end of the text, at its left the first shown.
    t.Tap({399, 530});
    // A click counts from the first shown character: x = 399 is nearest to shown boundary 39, so
    // the caret is 21 + 39 = 60. At x = 101 it is shown boundary 0, which gives 21.
    EXPECT_EQ(field->caretPosition(), 60);
    t.Tap({101, 530});
    EXPECT_EQ(field->caretPosition(), 21);

    Key(KeyCode::Home);
    EXPECT_EQ(field->shownFrom(), 0);
    EXPECT_EQ(label->text(), text.substr(0, 39)) << "Home scrolls back to the start";
    Key(KeyCode::End);
    // Thirty characters remain, fewer than the 39 that fit, so nothing may stay scrolled off.
    for (int i = 0; i < 30; ++i)
        Key(KeyCode::Backspace);
    EXPECT_EQ(field->shownFrom(), 0) << "once the text fits again it shows whole";
    EXPECT_EQ(label->text(), text.substr(0, 30));

    // Typing the rest brings back the full text with the caret at the end. Return then changes
    // only what the label shows, not the stored text.
    Type(text.substr(30));
    Key(KeyCode::Return);
    EXPECT_EQ(field->text(), text);
    EXPECT_EQ(label->text(), text.substr(0, 39)) << "out of focus the field shows its start";
}

TEST_F(ShortcutFixture, ReturnAndEscapeInAFieldPressTheDialogsButtonsAtOnce) {
    std::vector<std::string> pressed;
    auto* ok = UiTest::Box("Ok", canvas->transform(), 100, 300, 200, 80)->AddComponent<Button>();
    KeyShortcut::On(ok, {KeyCode::Return});
    ok->onClick.AddListener("Dialog.Ok", [&] { pressed.push_back("ok"); });
    auto* back = UiTest::Box("Back", canvas->transform(), 100, 800, 200, 80)->AddComponent<Button>();
    // Backspace is bound to this button on purpose: the test needs a key that both the field and a
    // shortcut want, to show that the focused field wins.
    KeyShortcut::On(back, {KeyCode::Escape, KeyCode::Backspace});
    back->onClick.AddListener("Dialog.Back", [&] { pressed.push_back("back"); });

    t.Tap({200, 530});
    Type("ab");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a") << "Backspace edits the field";
    EXPECT_TRUE(pressed.empty()) << "and is not the screen's Back while editing";
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"a"}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"})) << "one Return ends the edit and presses OK";

    t.Tap({200, 530});
    Key(KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "back"}));
}

TEST_F(ControlsFixture, MouseHoverTintsAButtonAndTouchDoesNot) {
    auto* g = UiTest::Box("Button", canvas->transform(), 100, 100, 100, 80);
    auto* image = g->GetComponent<Image>();
    auto* button = g->AddComponent<Button>();
    t.engine.input().MouseMove({150, 140});
    t.Frames(1);
    EXPECT_TRUE(button->isHovered());
    // The image itself is white, so the tint shows unmixed and can be compared directly.
    EXPECT_EQ(image->DrawColor(), button->colors().highlightedColor);
    t.engine.input().MouseMove({400, 400});
    t.Frames(1);
    EXPECT_FALSE(button->isHovered());
    EXPECT_EQ(image->DrawColor(), Color::White());

    t.engine.input().SetPointerIsTouch(true);
    t.Tap({150, 140});
    EXPECT_FALSE(button->isHovered()) << "a finger leaves no hover behind";
}

TEST_F(ControlsFixture, TabWalksReachableControlsInReadingOrderAndReturnPresses) {
    std::vector<std::string> pressed;
    auto button = [&](const std::string& name, float x, float y) {
        auto* g = UiTest::Box(name, canvas->transform(), x, y, 100, 60);
        g->AddComponent<Button>()->onClick.AddListener("Test." + name,
                                                       [&pressed, name] { pressed.push_back(name); });
        return g;
    };
    // Larger y comes first in the order. 800 and 802 count as one row and are walked left to
    // right; sorted strictly by y, TopRight would come before TopLeft. The inactive Hidden button
    // at 400 is skipped.
    auto* topLeft = button("TopLeft", 20, 800);
    auto* topRight = button("TopRight", 300, 802); // the same row, a little lower
    auto* bottom = button("Bottom", 20, 100);
    button("Hidden", 20, 400)->SetActive(false);

    auto key = [&](KeyCode k, bool shift = false) {
        if (shift) t.engine.input().Key(KeyCode::LeftShift, true);
        t.engine.input().Key(k, true);
        t.Frames(1);
        t.engine.input().Key(k, false);
        if (shift) t.engine.input().Key(KeyCode::LeftShift, false);
        t.Frames(1);
    };
    key(KeyCode::Tab);
    EXPECT_EQ(t.events->currentSelectedGameObject(), topLeft);
    EXPECT_TRUE(t.events->focusVisible());
    key(KeyCode::Tab);
    EXPECT_EQ(t.events->currentSelectedGameObject(), topRight);
    key(KeyCode::Tab);
    EXPECT_EQ(t.events->currentSelectedGameObject(), bottom);
    key(KeyCode::Tab);
    EXPECT_EQ(t.events->currentSelectedGameObject(), topLeft) << "wraps around";
    key(KeyCode::Tab, true);
    EXPECT_EQ(t.events->currentSelectedGameObject(), bottom) << "Shift+Tab goes back";
    key(KeyCode::Return);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Bottom"}));

    // A dialog over the top row: only what it leaves uncovered (and its own controls) is reached.
    auto* dialog = UiTest::Box("Dialog", canvas->transform(), 0, 600, 540, 360);
    // Ok is a sibling of the dialog, created after it, so it lies on top and stays reachable. The
    // dialog spans y 600 to 960 and covers both top buttons, while Bottom at y 100 is clear of it.
    auto* ok = button("Ok", 200, 700);
    (void)dialog;
    std::vector<GameObject*> reached;
    for (Selectable* s : t.events->NavigableControls())
        reached.push_back(s->gameObject());
    EXPECT_EQ(reached, (std::vector<GameObject*>{ok, bottom}));

    t.Tap({70, 130});
    EXPECT_FALSE(t.events->focusVisible()) << "a press hides the focus ring";
}
