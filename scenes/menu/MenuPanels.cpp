// Panels with a header and a body, and the side menu.
#include "app/LocalizationUnit.h"
#include "app/StorageAccess.h"
#include "export/SkinPackPanel.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "painting/PaintedSkinSaver.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"
#include "scenes/menu/PrivacyPage.h"

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

Text* Localize(Text* label, const std::string& key) {
    label->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return label;
}

void CallManager(Button* button, void (ScreenManager::*operation)(), const std::string& name) {
    button->onClick.AddListener(name, [operation] {
        ScreenManager& manager = *ScreenManager::_instnce;
        (manager.*operation)();
    });
}

GameObject* MakeMenuPanel(const std::string& name, Transform* canvas, const std::string& titleKey,
                          bool back) {
    Image* panel = kit::MakePanel(name, canvas, style::Background, 0);
    kit::Fill(panel->rectTransform());
    // The body first, so the header is drawn over anything that scrolls under it.
    GameObject* body = kit::MakeRect("Body", panel->transform());
    kit::Fill(body->rectTransform(), 0, 0, style::HeaderHeight, 0);
    GameObject* header = kit::MakeHeader("Header", panel->transform(), "");
    if (!titleKey.empty())
        Localize(header->transform()->Find("Title")->gameObject()->GetComponent<Text>(), titleKey);
    if (back) {
        Button* button = kit::MakeIconButton("Back", header->transform(), kit::Icon::Back);
        kit::At(button->rectTransform(), {0, 0.5f}, {style::Margin, 0},
                {style::IconButton, style::IconButton}, {0, 0.5f});
        // Back returns to the remembered panel, one step only: the panel reached leads to the
        // catalogue next, so pressing Back again never bounces between two panels. Right after a
        // visit to the preview the remembered panel is the one shown, and a named skin is already
        // kept, so in those cases the arrow leads to the catalogue at once.
        button->onClick.AddListener("ScreenManager.Back", [] {
            ScreenManager& manager = *ScreenManager::_instnce;
            // A painted skin waiting for its name goes back to the editor, painting and all.
            if (manager.CurrentScreen() == ::ScreenType::SkingName)
                if (PaintedSkinHandOver* painted = PaintedSkinHandOver::Waiting();
                    painted && painted->ReturnToEditor())
                    return;
            PreviewScreenManager* remembered = PreviewScreenManager::_instance.Get();
            if (!remembered) {
                manager.Back();
                return;
            }
            ::ScreenType target = remembered->ScreenType();
            if (target == manager.CurrentScreen() || target == ::ScreenType::SkingName) {
                manager.OpenMainScreen();
                return;
            }
            manager.Back();
            if (target != ::ScreenType::AllSkins) remembered->SetScreen(::ScreenType::AllSkins);
        });
        KeyShortcut::On(button, {KeyCode::Escape, KeyCode::Backspace});
    }
    return panel->gameObject();
}

void AddSideMenuButton(GameObject* panel) {
    // The side menu is the way to every other panel, also from one that Back cannot leave.
    GameObject* header = Header(panel);
    Button* button = kit::MakeIconButton("Menu", header->transform(), kit::Icon::Menu);
    // At the right end, where it leaves the back arrow and the centred title alone.
    kit::At(button->rectTransform(), {1, 0.5f}, {-style::Margin, 0}, {style::IconButton, style::IconButton},
            {1, 0.5f});
    CallManager(button, MANAGER_OPERATION(OpenSideMenu));
}

GameObject* Body(GameObject* panel) {
    return panel->transform()->Find("Body")->gameObject();
}
GameObject* Header(GameObject* panel) {
    return panel->transform()->Find("Header")->gameObject();
}

namespace {

constexpr float kDrawerWidth = 820;
constexpr float kDrawerHeader = 440;
constexpr float kEntryHeight = 148;

Button* AddEntry(Transform* list, const std::string& name, kit::Icon icon, const std::string& key) {
    Image* background = kit::MakePanel(name, list, style::Surface, style::Radius);
    background->rectTransform()->SetSizeDelta({0, kEntryHeight});
    auto* button = background->gameObject()->AddComponent<Button>();
    button->SetTargetGraphic(background);

    Image* disc = kit::MakeIcon("IconBack", background->transform(), kit::Icon::Disc, style::SurfaceRaised);
    kit::At(disc->rectTransform(), {0, 0.5f}, {24, 0}, {100, 100}, {0, 0.5f});
    Image* glyph = kit::MakeIcon("Icon", disc->transform(), icon, style::Accent);
    kit::Fill(glyph->rectTransform(), 22, 22, 22, 22);
    Text* label = kit::MakeText("Label", background->transform(), "", 44, style::Text);
    kit::Fill(label->rectTransform(), 156, 24, 0, 0);
    Localize(label, key);
    return button;
}

} // namespace

GameObject* BuildSideMenu(Transform* canvas) {
    Image* drawer = kit::MakePanel("SideMenu", canvas, style::Surface, 0);
    kit::Place(drawer->rectTransform(), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kDrawerWidth, 0});
    drawer->gameObject()->AddComponent<DragSink>();

    // The dimmed rest of the screen; a tap on it closes the menu. Wide enough for any window shape.
    Image* scrim = kit::MakePanel("Scrim", drawer->transform(), style::Scrim, 0);
    kit::Place(scrim->rectTransform(), {1, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {2400, 0});
    auto* scrimButton = scrim->gameObject()->AddComponent<Button>();
    scrimButton->SetTargetGraphic(scrim);
    scrimButton->SetColors({style::Rgb(0xFFFFFF), style::Rgb(0xFFFFFF), style::Rgb(0xFFFFFF)});
    CallManager(scrimButton, MANAGER_OPERATION(CloseSideMenu));
    scrimButton->SetNavigable(false);

    // Header: the app's mark, name and tagline over a soft gradient.
    Image* header = kit::MakePanel("Header", drawer->transform(), style::Surface, 0);
    header->SetSprite(kit::GradientSprite(0x3E3566, 0x27233F));
    header->SetType(Image::Type::Simple);
    header->SetColor(Color::White());
    kit::Top(header->rectTransform(), kDrawerHeader);
    Image* logo = kit::MakeIcon("Logo", header->transform(), kit::Icon::Disc, style::Accent);
    kit::At(logo->rectTransform(), {0, 1}, {48, -72}, {180, 180}, {0, 1});
    Image* person = kit::MakeIcon("Icon", logo->transform(), kit::Icon::Person, style::Text);
    kit::Fill(person->rectTransform(), 36, 36, 36, 36);
    Text* name = kit::MakeText("AppName", header->transform(), "", style::TitleSize, style::Text);
    name->SetBold(true);
    kit::Place(name->rectTransform(), {0, 0}, {1, 0}, {0, 0}, {48, 104}, {-96, 90});
    Localize(name, "MenuAppName");
    Text* tagline =
        kit::MakeText("Tagline", header->transform(), "", style::CaptionSize + 4, style::TextMuted);
    kit::Place(tagline->rectTransform(), {0, 0}, {1, 0}, {0, 0}, {48, 44}, {-96, 60});
    Localize(tagline, "MenuSideTagline");
    Button* close = kit::MakeIconButton("Close", header->transform(), kit::Icon::Close);
    kit::At(close->rectTransform(), {1, 1}, {-32, -40}, {style::IconButton, style::IconButton}, {1, 1});
    CallManager(close, MANAGER_OPERATION(CloseSideMenu));
    KeyShortcut::On(close, {KeyCode::Escape, KeyCode::Backspace});

    GameObject* body = kit::MakeRect("Body", drawer->transform());
    kit::Fill(body->rectTransform(), 0, 0, kDrawerHeader + style::Gap, 140);
    auto* layout = body->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetChildControlWidth(true);
    layout->SetPadding({24, 24, 8, 0});
    Transform* list = body->transform();
    CallManager(AddEntry(list, "AllSkinsEntry", kit::Icon::Grid, "MenuAllSkins"),
                MANAGER_OPERATION(OpenMainScreen));
    CallManager(AddEntry(list, "MySkinsEntry", kit::Icon::Person, "MenuMySkins"),
                MANAGER_OPERATION(OpenMySkins));
    CallManager(AddEntry(list, "FavoritesEntry", kit::Icon::Star, "MenuFavorites"),
                MANAGER_OPERATION(OpenFavorites));
    CallManager(AddEntry(list, "FaqEntry", kit::Icon::Question, "MenuFaq"), MANAGER_OPERATION(OpenFAQ));
    CallManager(AddEntry(list, "AboutEntry", kit::Icon::Info, "MenuAbout"), MANAGER_OPERATION(OpenAboutApp));

    Text* version = kit::MakeText("Version", drawer->transform(), "", style::CaptionSize, style::TextMuted);
    kit::Place(version->rectTransform(), {0, 0}, {1, 0}, {0, 0}, {48, 48}, {-96, 60});
    Localize(version, "AboutVersion");
    return drawer->gameObject();
}

void AddSideMenuExtras(GameObject* sideMenu, PrivacyPage* page) {
    Transform* list = sideMenu->transform()->Find("Body");
    Button* privacy = AddEntry(list, "PrivacyEntry", kit::Icon::Check, "PrivacyPageTitle");
    privacy->onClick.AddListener("PrivacyPage.Open", [page = Ref<PrivacyPage>(page)] {
        ScreenManager::_instnce->CloseSideMenu();
        if (page) page->Open();
    });
    // Asks for the storage permission again, so a refusal in the dialog can be undone.
    Button* storage = AddEntry(list, "StorageAccessEntry", kit::Icon::Folder, "StorageAccessTitle");
    auto* access = storage->gameObject()->AddComponent<StorageAccess>();
    storage->onClick.AddListener("StorageAccess.Ask", [access = Ref<StorageAccess>(access)] {
        ScreenManager::_instnce->CloseSideMenu();
        if (access) access->Ask();
    });
}

void AddSkinPackEntry(GameObject* sideMenu, SkinPackPanel* dialog) {
    Transform* list = sideMenu->transform()->Find("Body");
    Button* entry = AddEntry(list, "SkinPackEntry", kit::Icon::Download, "SkinPackMenu");
    entry->onClick.AddListener("SkinPackPanel.Open", [dialog = Ref<SkinPackPanel>(dialog)] {
        ScreenManager::_instnce->CloseSideMenu();
        if (dialog) dialog->Open();
    });
}

} // namespace scenes::menu
