// The catalogue's parts of the "Menu" scene: the catalogue wired to the carousel, the store of
// thumbnail pictures, the first-launch consent window and the storage permission request.
#include "app/LocalizationUnit.h"
#include "app/PermisionsRequest.h"
#include "app/PrivacyPolicy.h"
#include "catalogue/PreviewContainer.h"
#include "catalogue/SkinsDecoder.h"
#include "menu/CategoriesScrollView.h"
#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/engine/Debug.h"
#include "platform/records/JsonUtility.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuParts.h"
#include "scenes/menu/PrivacyPage.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

void Localize(Text* label, const char* key) {
    label->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
}

// The catalogue of the packaged resource "data". The app ships it; should it be missing or
// broken, the menu shows the banner alone instead of stopping.
std::shared_ptr<AllSkins> LoadCatalogue() {
    try {
        return std::make_shared<AllSkins>(
            JsonUtility::FromJson<AllSkins>(SkinsDecoder::LoadResourceTextfile("data")));
    } catch (const std::exception& e) {
        Debug::LogWarning(
            std::string("The catalogue \"data\" could not be read, the menu shows no categories: ") +
            e.what());
        return std::make_shared<AllSkins>();
    }
}

// The thumbnails of resources/thumbnails, read once per resources folder: every menu load leaves
// one more picture store behind, and all of them share these sprites and their atlas pages, so a
// page is decoded at most once per run (the first time a picture on it is drawn).
std::vector<std::shared_ptr<Sprite>> ThumbnailSprites() {
    static std::filesystem::path loadedFrom;
    static std::vector<std::shared_ptr<Sprite>> sprites;
    std::filesystem::path folder = Resources::Root() / "thumbnails";
    if (folder != loadedFrom) {
        loadedFrom = folder;
        try {
            sprites = SpriteAtlas::Load(folder).GetSprites();
        } catch (const std::exception& e) {
            sprites.clear();
            Debug::LogWarning(
                std::string("The skin thumbnails could not be read, the lists show no pictures: ") +
                e.what());
        }
    }
    return sprites;
}

InputField* DateField(const char* name, Transform* row, const char* placeholderKey, int limit, float width) {
    InputField* field = kit::MakeInputField(name, row, "");
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(limit);
    field->rectTransform()->SetSizeDelta({width, style::ButtonHeight});
    Text* placeholder = static_cast<Text*>(field->placeholder());
    placeholder->SetAlignment(TextAnchor::MiddleCenter);
    field->textComponent()->SetAlignment(TextAnchor::MiddleCenter);
    Localize(placeholder, placeholderKey);
    return field;
}

GameObject* BuildConsent(Transform* overlay) {
    GameObject* root = kit::MakeRect("PrivacyPolicy", overlay);
    kit::Fill(root->rectTransform());
    auto* policy = root->AddComponent<PrivacyPolicy>();

    // The window blocks the menu below it until the consent is given.
    Image* window = kit::MakePanel("Window", root->transform(), style::Scrim, 0);
    kit::Fill(window->rectTransform());
    Image* card = kit::MakePanel("Card", window->transform(), style::Surface, 40);
    kit::At(card->rectTransform(), {0.5f, 0.5f}, {0, 0}, {920, 1160});

    Image* icon = kit::MakeIcon("Icon", card->transform(), kit::Icon::Person, style::Accent);
    kit::Place(icon->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -48}, {150, 150});
    Text* title = kit::MakeText("Title", card->transform(), "", style::HeadingSize, style::Text,
                                TextAnchor::MiddleCenter);
    title->SetBold(true);
    kit::Top(title->rectTransform(), 110, 210);
    Localize(title, "PrivacyTitle");
    Text* message = kit::MakeText("Message", card->transform(), "", style::BodySize, style::TextMuted,
                                  TextAnchor::UpperCenter);
    // Four lines of the longer (Russian) text fit above the date.
    message->SetFontSize(style::BodySize - 4);
    kit::Top(message->rectTransform(), 210, 335);
    message->rectTransform()->SetSizeDelta({-112, 210});
    Localize(message, "PrivacyMessage");

    Text* dateLabel = kit::MakeText("DateLabel", card->transform(), "", style::CaptionSize, style::TextMuted,
                                    TextAnchor::MiddleCenter);
    kit::Top(dateLabel->rectTransform(), 60, 560);
    Localize(dateLabel, "PrivacyBirthDate");
    GameObject* fields = kit::MakeRect("Date", card->transform());
    kit::Top(fields->rectTransform(), style::ButtonHeight, 630);
    policy->_dayInput = DateField("Day", fields->transform(), "PrivacyDay", 2, 200);
    kit::At(policy->_dayInput->rectTransform(), {0.5f, 0.5f}, {-270, 0}, {200, style::ButtonHeight});
    policy->_monthInput = DateField("Month", fields->transform(), "PrivacyMonth", 2, 200);
    kit::At(policy->_monthInput->rectTransform(), {0.5f, 0.5f}, {-50, 0}, {200, style::ButtonHeight});
    policy->_yearInput = DateField("Year", fields->transform(), "PrivacyYear", 4, 280);
    kit::At(policy->_yearInput->rectTransform(), {0.5f, 0.5f}, {210, 0}, {280, style::ButtonHeight});
    policy->_dayInput->onEndEdit.AddListener(
        "PrivacyPolicy.OnMonthDayInput",
        [ref = Ref<PrivacyPolicy>(policy)](std::string) { ref->OnMonthDayInput(); });
    policy->_monthInput->onEndEdit.AddListener(
        "PrivacyPolicy.OnMonthEndInput",
        [ref = Ref<PrivacyPolicy>(policy)](std::string) { ref->OnMonthEndInput(); });
    policy->_yearInput->onEndEdit.AddListener(
        "PrivacyPolicy.OnYearEndInput",
        [ref = Ref<PrivacyPolicy>(policy)](std::string) { ref->OnYearEndInput(); });

    Button* link = kit::MakeButton("PolicyLink", card->transform(), "", style::Clear, style::Gold);
    kit::Top(link->rectTransform(), 110, 800);
    link->rectTransform()->SetSizeDelta({-112, 110});
    Localize(link->transform()->Find("Label")->gameObject()->GetComponent<Text>(), "PrivacyPolicyLink");
    // The policy is in the app; the page offers the online copy when an address is set.
    link->onClick.AddListener("PrivacyPage.Open", [policy = Ref<PrivacyPolicy>(policy)] {
        if (auto* page = FindObjectOfType<menu::PrivacyPage>())
            page->Open();
        else if (policy)
            policy->OpenPrivacyPolicyUrl();
    });

    Button* confirm = kit::MakeButton("Confirm", card->transform(), "");
    kit::Bottom(confirm->rectTransform(), style::ButtonHeight, 56);
    confirm->rectTransform()->SetSizeDelta({-112, style::ButtonHeight});
    Localize(confirm->transform()->Find("Label")->gameObject()->GetComponent<Text>(), "PrivacyConfirm");
    confirm->onClick.AddListener(SKINSHELF_CALL(PrivacyPolicy, CloseWindow, policy));
    KeyShortcut::On(confirm, {KeyCode::Return});

    // The error panel of a refused date, above the window.
    GameObject* error = kit::MakePopUp("BadAgeError", root->transform(), "", "");
    Localize(error->transform()->Find("Card/Title")->gameObject()->GetComponent<Text>(), "BadAgeTitle");
    Localize(error->transform()->Find("Card/Message")->gameObject()->GetComponent<Text>(), "BadAgeMessage");
    Button* close = kit::AddPopUpButton(error, "Close", "");
    KeyShortcut::On(close, {KeyCode::Escape, KeyCode::Return});
    Localize(close->transform()->Find("Label")->gameObject()->GetComponent<Text>(), "BadAgeClose");
    close->onClick.AddListener(SKINSHELF_CALL(PrivacyPolicy, Close, policy));

    policy->_privacyPolicyWindow = window->gameObject();
    policy->_badAgeError = error;
    return window->gameObject();
}

} // namespace

void AddCatalogueParts(MenuParts& parts) {
    // The pictures first: the carousel's rows look them up while the catalogue wakes.
    GameObject::Create("PreviewContainer")->AddComponent<PreviewContainer>()->_spretes = ThumbnailSprites();

    auto* decoder = GameObject::Create("SkinsDecoder")->AddComponent<SkinsDecoder>();
    decoder->_skins = LoadCatalogue();
    decoder->_categoriesScrollView = parts.carousel;

    parts.consentWindow = BuildConsent(parts.overlayCanvas->transform());
    GameObject::Create("PermisionsRequest")->AddComponent<PermisionsRequest>();
}

} // namespace scenes
