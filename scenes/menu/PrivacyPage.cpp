/*
 * Builds the privacy policy page as a hidden panel on the overlay and shows or hides it on
 * request. BuildPrivacyPage lays out a header, a scrolling column of cards and the online-copy
 * button, then hands the panel and that button to the PrivacyPage component, which Open and Close
 * act on. Card paragraphs are looked up once, during the build, and their folder placeholders are
 * replaced with real paths; headings carry a localization key instead.
 */
#include "scenes/menu/PrivacyPage.h"

#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "app/PrivacyPolicy.h"
#include "platform/engine/Application.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

#include <cstdlib>

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

namespace {

const auto Localized = &LocalizationManager::TextOr;

// The folders the texts name, as they are on this computer.
std::string StateFolder() {
    // An empty variable counts as unset. With XDG_STATE_HOME=/var/s the result is
    // /var/s/skinshelf; otherwise HOME=/home/a gives /home/a/.local/state/skinshelf.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
        return std::string(state) + "/skinshelf";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/state/skinshelf";
    // For display only: nothing here expands the tilde.
    return "~/.local/state/skinshelf";
}

std::string Filled(std::string text) {
    auto replace = [&text](const std::string& what, const std::string& with) {
        // The search resumes behind the inserted text, so a path that itself contains the
        // placeholder cannot loop forever. A match at 5 replaced by 7 characters continues at 12.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
            text.replace(at, what.size(), with);
    };
    replace("{data}", Application::PersistentDataPath());
    replace("{state}", StateFolder());
    return text;
}

// A card with a heading and a paragraph; its height is given for the longer of the two languages.
void Section(Transform* column, const std::string& name, const char* titleKey, const char* textKey,
             float height) {
    Image* card = kit::MakePanel(name, column, style::Surface, style::Radius);
    card->rectTransform()->SetSizeDelta({0, height});
    Text* title = kit::MakeText("Title", card->transform(), "", style::BodySize + 4, style::Text);
    title->SetBold(true);
    kit::Top(title->rectTransform(), 72, 28);
    // 88 is twice the paragraph's side inset of 44, so both share the same width.
    title->rectTransform()->SetSizeDelta({-88, 72});
    title->gameObject()->AddComponent<LocalizationUnit>()->_key = titleKey;
    Text* text = kit::MakeText("Text", card->transform(), "", 36, style::TextMuted, TextAnchor::UpperLeft);
    text->SetBreakLongWords(true); // folder paths
    // The heading ends at 28 + 72 = 100, which leaves a gap of 16 above the paragraph. A card 700
    // high gives the paragraph 700 - 116 - 24 = 560.
    kit::Fill(text->rectTransform(), 44, 44, 116, 24);
    text->SetText(Filled(Localized(textKey, "")));
}

} // namespace

void PrivacyPage::Open() {
    if (!_page) return;
    _page->SetActive(true);
    // Checked at each opening, so an address stored after the build still brings up the button.
    if (_onlineCopy) _onlineCopy->SetActive(PlayerPrefs::HasKey(PrivacyPolicy::kUrlKey));
}

void PrivacyPage::Close() {
    if (_page) _page->SetActive(false);
}

PrivacyPage* BuildPrivacyPage(Transform* overlay) {
    GameObject* holder = kit::MakeRect("PrivacyPage", overlay);
    kit::Fill(holder->rectTransform());
    // The component sits on the holder, which stays active; only the panel below it is switched.
    auto* page = holder->AddComponent<PrivacyPage>();

    Image* panel = kit::MakePanel("Page", holder->transform(), style::Background, 0);
    kit::Fill(panel->rectTransform());
    GameObject* body = kit::MakeRect("Body", panel->transform());
    kit::Fill(body->rectTransform(), 0, 0, style::HeaderHeight, 0);
    GameObject* header = kit::MakeHeader("Header", panel->transform(), "");
    header->transform()->Find("Title")->gameObject()->AddComponent<LocalizationUnit>()->_key =
        "PrivacyPageTitle";
    Button* back = kit::MakeIconButton("Back", header->transform(), kit::Icon::Back);
    kit::At(back->rectTransform(), {0, 0.5f}, {style::Margin, 0}, {style::IconButton, style::IconButton},
            {0, 0.5f});
    back->onClick.AddListener(SKINSHELF_CALL(PrivacyPage, Close, page));
    KeyShortcut::On(back, {KeyCode::Escape, KeyCode::Backspace});

    ScrollRect* scroll = kit::MakeScrollList("List", body->transform(), true, style::Gap);
    kit::Fill(scroll->rectTransform());
    // The list's content already has a layout group, so it is adjusted rather than added.
    auto* layout = scroll->content()->gameObject()->GetComponent<VerticalLayoutGroup>();
    layout->SetPadding({style::Margin, style::Margin, style::Gap * 1.5f, style::Gap * 3});
    Transform* column = scroll->content();
    Section(column, "Keeps", "PrivacyKeepsTitle", "PrivacyKeepsText", 700);
    Section(column, "Stays", "PrivacyStaysTitle", "PrivacyStaysText", 330);
    Section(column, "Delete", "PrivacyDeleteTitle", "PrivacyDeleteText", 520);

    Button* online = kit::MakeButton("OnlineCopy", column, "", style::SurfaceRaised);
    online->rectTransform()->SetSizeDelta({0, style::ButtonHeight});
    online->transform()->Find("Label")->gameObject()->AddComponent<LocalizationUnit>()->_key =
        "PrivacyOnlineCopy";
    online->onClick.AddListener("PrivacyPolicy.OpenPrivacyPolicyUrl", [] {
        // Looked up at the tap; without a PrivacyPolicy in the scene the tap does nothing.
        if (PrivacyPolicy* policy = FindObjectOfType<PrivacyPolicy>()) policy->OpenPrivacyPolicyUrl();
    });

    page->_page = panel->gameObject();
    page->_onlineCopy = online->gameObject();
    // Hidden last, once everything is wired, so IsOpen is false until Open is called.
    panel->gameObject()->SetActive(false);
    return page;
}

} // namespace scenes::menu
