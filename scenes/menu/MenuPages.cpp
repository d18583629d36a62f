// The FAQ and about pages.
#include "menu/FaqButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/kit/FitTextHeight.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

#include <string>

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

namespace {

// A scrolling column in a panel's body with the app's margins.
Transform* MakeColumn(GameObject* panel) {
    // Relies on the list's content having a VerticalLayoutGroup, which is looked up and not added
    // here. Callers parent their cards to the returned content, and the layout stacks them in the
    // order they are made.
    ScrollRect* scroll = kit::MakeScrollList("List", Body(panel)->transform(), true, style::Gap);
    kit::Fill(scroll->rectTransform());
    auto* layout = scroll->content()->gameObject()->GetComponent<VerticalLayoutGroup>();
    layout->SetPadding({style::Margin, style::Margin, style::Gap * 1.5f, style::Gap * 3});
    return scroll->content();
}

// The answers wrap at about 46 characters a line at this size; each entry knows how many lines its
// longer language needs.
constexpr int kAnswerSize = 36;
// Used only for an answer's starting height: 4 lines give 4 * 48 + 40 = 232 units and 3 lines give
// 184. FitTextHeight then works from the text itself.
constexpr float kAnswerLine = 48;
// Height of the question button and also the card's starting height, as a card starts closed with
// only its question showing.
constexpr float kQuestionHeight = 156;

// Question and answer are text keys for Localize, not the words shown.
struct FaqEntry {
    const char* question;
    const char* answer;
    int lines;
};
constexpr FaqEntry kFaq[] = {
    {"FaqQuestion1", "FaqAnswer1", 4}, {"FaqQuestion2", "FaqAnswer2", 3}, {"FaqQuestion3", "FaqAnswer3", 4},
    {"FaqQuestion4", "FaqAnswer4", 3}, {"FaqQuestion5", "FaqAnswer5", 3}, {"FaqQuestion6", "FaqAnswer6", 4},
};

// The card stacks the question over the answer and takes its height from what it stacks. A hidden
// answer is left out of the layout, so showing or hiding that one object opens or closes the entry
// and moves the entries below it.
void AddFaqEntry(Transform* column, int number, const FaqEntry& entry) {
    Image* card = kit::MakePanel("Entry" + std::to_string(number), column, style::Surface, style::Radius);
    card->rectTransform()->SetSizeDelta({0, kQuestionHeight});
    auto* layout = card->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The children are given a width of 0 and only a height; the layout stretches them to the
    // card.
    layout->SetChildControlWidth(true);
    card->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);

    // The question is the entry's header button.
    GameObject* question = kit::MakeRect("Question", card->transform());
    question->rectTransform()->SetSizeDelta({0, kQuestionHeight});
    auto* hit = question->AddComponent<Image>();
    // Invisible, but it makes the full width of the question pressable, not only its text and
    // arrow.
    hit->SetColor(style::Clear);
    auto* button = question->AddComponent<Button>();
    button->SetTargetGraphic(hit);
    Text* text = kit::MakeText("Text", question->transform(), "", 40, style::Text);
    text->SetBold(true);
    // The 170 units at the right keep a long question clear of the arrow.
    kit::Fill(text->rectTransform(), 40, 170, 0, 0);
    Localize(text, entry.question);
    Image* arrow = kit::MakeIcon("Arrow", question->transform(), kit::Icon::ChevronDown, style::Accent);
    kit::At(arrow->rectTransform(), {1, 0.5f}, {-96, 0}, {128, 128});
    // Scaled down, the 128-unit icon shows at 128 * 0.6 = 76.8 units.
    arrow->transform()->SetLocalScale({0.6f, 0.6f, 1});

    GameObject* answer = kit::MakeRect("Answer", card->transform());
    answer->rectTransform()->SetSizeDelta({0, static_cast<float>(entry.lines) * kAnswerLine + 40});
    Text* answerText =
        kit::MakeText("Text", answer->transform(), "", kAnswerSize, style::TextMuted, TextAnchor::UpperLeft);
    kit::Fill(answerText->rectTransform(), 40, 40, 0, 36);
    Localize(answerText, entry.answer);
    // The answer's height follows its text, so every line shows in either language.
    auto* fit = answer->AddComponent<kit::FitTextHeight>();
    fit->_text = answerText;
    // 36 is the text's inset at the bottom of the answer and 4 is slack. The sum is the same 40
    // that the starting height adds to its lines, so keep the three numbers in step.
    fit->_padding = 36 + 4;
    answer->SetActive(false);

    // The component is on the card, not on the answer, so it stays active while the answer is
    // hidden and can bring it back.
    auto* faq = card->gameObject()->AddComponent<FaqButton>();
    faq->_faqContainer = answer;
    faq->_arrow = arrow->transform();
    button->onClick.AddListener(SKINSHELF_CALL(FaqButton, Interact, faq));
}

// The width is left to the column, and the height is fixed. Nothing here fits the card to its
// text, so a longer text needs a larger height from the caller.
Image* MakeCard(Transform* column, const std::string& name, float height) {
    Image* card = kit::MakePanel(name, column, style::Surface, style::Radius);
    card->rectTransform()->SetSizeDelta({0, height});
    return card;
}

} // namespace

void FillFaq(GameObject* faqPanel) {
    Transform* column = MakeColumn(faqPanel);
    // Counts from 1 for the object names "Entry1", "Entry2" and so on; the order of kFaq is the
    // order on the page.
    int number = 1;
    for (const FaqEntry& entry : kFaq)
        AddFaqEntry(column, number++, entry);
}

void FillAbout(GameObject* aboutPanel) {
    Transform* column = MakeColumn(aboutPanel);

    // The app's mark, name and version.
    Image* hero = MakeCard(column, "Hero", 480);
    hero->SetColor(style::SurfaceRaised);
    Image* logo = kit::MakeIcon("Logo", hero->transform(), kit::Icon::Disc, style::Accent);
    // The hero's 480 units are nearly used up: the logo covers 48 to 268 from the top, the name
    // 270 to 380 and the version 380 to 436. The last two are placed from the bottom edge, so
    // changing the card's height moves them against the logo.
    kit::At(logo->rectTransform(), {0.5f, 1}, {0, -48}, {220, 220}, {0.5f, 1});
    Image* person = kit::MakeIcon("Icon", logo->transform(), kit::Icon::Person, style::Text);
    kit::Fill(person->rectTransform(), 44, 44, 44, 44);
    Text* name = kit::MakeText("AppName", hero->transform(), "", 80, style::Text, TextAnchor::MiddleCenter);
    name->SetBold(true);
    kit::Place(name->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 100}, {-64, 110});
    Localize(name, "AboutTitle");
    Text* version = kit::MakeText("Version", hero->transform(), "", style::CaptionSize, style::Gold,
                                  TextAnchor::MiddleCenter);
    kit::Place(version->rectTransform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 44}, {-64, 56});
    Localize(version, "AboutVersion");

    Image* about = MakeCard(column, "Description", 340);
    Text* text = kit::MakeText("Text", about->transform(), "", 38, style::Text, TextAnchor::UpperLeft);
    kit::Fill(text->rectTransform(), 44, 44, 40, 32);
    Localize(text, "AboutText");

    struct Feature {
        kit::Icon icon;
        const char* key;
    };
    const Feature features[] = {{kit::Icon::Person, "AboutFeature1"},
                                {kit::Icon::Download, "AboutFeature2"},
                                {kit::Icon::Star, "AboutFeature3"},
                                {kit::Icon::Camera, "AboutFeature4"}};
    constexpr float kFeatureRow = 112;
    // The 4 is the number of features and must change with the array. The height is 4 * 112 + 48 =
    // 496, where 48 is 24 units above the first row and 24 below the last.
    Image* list = MakeCard(column, "Features", 4 * kFeatureRow + 48);
    int row = 0;
    for (const Feature& f : features) {
        GameObject* line = kit::MakeRect("Feature" + std::to_string(row + 1), list->transform());
        // Rows start at 24, 136, 248 and 360, and the last ends at 472, 24 short of the card's
        // end.
        kit::Top(line->rectTransform(), kFeatureRow, 24 + static_cast<float>(row) * kFeatureRow);
        Image* disc = kit::MakeIcon("IconBack", line->transform(), kit::Icon::Disc, style::SurfaceRaised);
        // The disc ends at 40 + 84 = 124, and the label starts at 156, 32 units further on. The
        // glyph inside is inset by 18 on each side, which leaves it 48 units.
        kit::At(disc->rectTransform(), {0, 0.5f}, {40, 0}, {84, 84}, {0, 0.5f});
        Image* glyph = kit::MakeIcon("Icon", disc->transform(), f.icon, style::Accent);
        kit::Fill(glyph->rectTransform(), 18, 18, 18, 18);
        Text* label = kit::MakeText("Label", line->transform(), "", style::BodySize, style::Text);
        kit::Fill(label->rectTransform(), 156, 40, 0, 0);
        Localize(label, f.key);
        ++row;
    }

    Image* note = MakeCard(column, "Disclaimer", 190);
    // Clearing the colour leaves the disclaimer standing directly on the page, while the card
    // still holds its 190 units in the column.
    note->SetColor(style::Clear);
    Text* disclaimer = kit::MakeText("Text", note->transform(), "", style::CaptionSize, style::TextMuted,
                                     TextAnchor::UpperCenter);
    kit::Fill(disclaimer->rectTransform(), 24, 24, 16, 16);
    Localize(disclaimer, "AboutDisclaimer");
}

} // namespace scenes::menu
