// The "Skin pack…" page over the menu: the pack's name, its skins, and the two ways into the game.
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "collections/FavoriteSystem.h"
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "export/SkinPackPanel.h"
#include "menu/SkinSearchPanel.h"
#include "platform/services/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

#include <algorithm>

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

namespace {

// The text is made empty and gets its wording through the key. The caption is 60 high, so a
// control placed 70 below `top` clears it by 10: the name caption sits at 0 and its field at 70.
Text* Caption(Transform* parent, const std::string& name, const char* key, float top) {
    Text* text = kit::MakeText(name, parent, "", style::CaptionSize + 4, style::TextMuted);
    kit::Top(text->rectTransform(), 60, top);
    Localize(text, key);
    return text;
}

// Relies on the kit's button having a child "Label" with a Text. The result of Find is not
// checked, so renaming that child breaks every caller here.
Button* LocalizedButton(Transform* parent, const std::string& name, const char* key, Color colour) {
    Button* button = kit::MakeButton(name, parent, "", colour);
    Localize(button->transform()->Find("Label")->gameObject()->GetComponent<Text>(), key);
    return button;
}

// Returns null when the bar is unset or has no child "PackMarked"; the caller then leaves that
// list without a pack action.
Button* PackButtonIn(const Ref<GameObject>& bar) {
    Transform* found = bar ? bar->transform()->Find("PackMarked") : nullptr;
    return found ? found->gameObject()->GetComponent<Button>() : nullptr;
}

// Nothing marked: a press that opened an empty pack would only say so later.
bool SayWhenNothingMarked(size_t marked) {
    // True means the user has been told and the caller must stop; false lets it go on to open the
    // dialog.
    if (marked > 0) return false;
    services::Toast::Instance().Show(
        LocalizationManager::TextOr("SkinPackNothingMarked", "Mark the skins for the pack first."));
    return true;
}

// The records of the entries marked in the delete-selection mode, as the delete takes them, in
// the list's order.
LocalSkinsBase MarkedOwnSkins(const MySkinsManager& mySkins) {
    // Walks the list's entries, not the selection, because the selection may be in another order:
    // with A, B, C listed and C marked before A, the result is A, C.
    LocalSkinsBase own;
    const auto& marked = mySkins._selectedSkins;
    for (const Ref<GameObject>& object : mySkins._instantiatedSkins) {
        auto* entry = object ? object->GetComponentInChildren<LocalSkinPreview>(true) : nullptr;
        // An empty entry never counts as marked, since a match needs a live reference, so RecordOf
        // below is not asked about null.
        bool isMarked = std::any_of(marked.begin(), marked.end(),
                                    [&](const Ref<LocalSkinPreview>& m) { return m && m.Get() == entry; });
        // A marked entry without a record is left out, so the result can be shorter than the
        // selection. The records are copied into the result.
        if (const LocalSkinModel* record = isMarked ? mySkins.RecordOf(entry) : nullptr)
            own.LocalSkins.push_back(*record);
    }
    return own;
}

} // namespace

// The SkinPackPanel sits on the holder, while everything visible hangs under the child "Page".
// That way the page can be switched off and the component's own object stays active. The returned
// panel is what the menu entry and the pack buttons are wired to.
SkinPackPanel* BuildSkinPackDialog(Transform* overlay) {
    GameObject* holder = kit::MakeRect("SkinPackDialog", overlay);
    kit::Fill(holder->rectTransform());
    auto* dialog = holder->AddComponent<SkinPackPanel>();
    dialog->_chosenColour = style::Accent;
    dialog->_otherColour = style::SurfaceRaised;

    Image* page = kit::MakePanel("Page", holder->transform(), style::Background, 0);
    kit::Fill(page->rectTransform());
    GameObject* header = kit::MakeHeader("Header", page->transform(), "");
    Localize(header->transform()->Find("Title")->gameObject()->GetComponent<Text>(), "SkinPackTitle");
    Button* back = kit::MakeIconButton("Back", header->transform(), kit::Icon::Back);
    kit::At(back->rectTransform(), {0, 0.5f}, {style::Margin, 0}, {style::IconButton, style::IconButton},
            {0, 0.5f});
    back->onClick.AddListener(SKINSHELF_CALL(SkinPackPanel, Close, dialog));
    // Backspace is not a shortcut here, unlike on the menu panels: this page has two text fields,
    // where that key deletes a character.
    KeyShortcut::On(back, {KeyCode::Escape});

    GameObject* body = kit::MakeRect("Body", page->transform());
    // The body starts one gap below the header, and the fixed offsets that follow are measured
    // from its top.
    kit::Fill(body->rectTransform(), style::Margin * 2, style::Margin * 2, style::HeaderHeight + style::Gap,
              0);
    Transform* column = body->transform();

    Caption(column, "NameCaption", "SkinPackNameCaption", 0);
    InputField* name = kit::MakeInputField("Name", column, "");
    kit::Top(name->rectTransform(), style::ButtonHeight, 70);

    Caption(column, "FromCaption", "SkinPackFromCaption", 240);
    GameObject* choices = kit::MakeRect("From", column);
    kit::Top(choices->rectTransform(), style::ButtonHeight, 310);
    // Holds pointers to members, so one loop can wire each button to its own method and store its
    // image in the matching field of the panel.
    struct Choice {
        const char* name;
        const char* key;
        void (SkinPackPanel::*choose)();
        const char* call;
        Ref<Image> SkinPackPanel::*image;
    };
    const Choice list[] = {
        {"Favourites", "SkinPackFromFavourites", &SkinPackPanel::ChooseFavourites,
         "SkinPackPanel.ChooseFavourites", &SkinPackPanel::_fromFavourites},
        {"Own", "SkinPackFromOwn", &SkinPackPanel::ChooseOwn, "SkinPackPanel.ChooseOwn",
         &SkinPackPanel::_fromOwn},
        {"All", "SkinPackFromAll", &SkinPackPanel::ChooseAll, "SkinPackPanel.ChooseAll",
         &SkinPackPanel::_fromAll},
    };
    // The count must match the table, and the thirds used for the anchors below depend on it too.
    // A fourth choice means changing all of them.
    for (int i = 0; i < 3; ++i) {
        const Choice& c = list[i];
        Button* button = LocalizedButton(choices->transform(), c.name, c.key, style::SurfaceRaised);
        // A third of the width: "Избранное" has to fit.
        button->transform()->Find("Label")->gameObject()->GetComponent<Text>()->SetFontSize(
            style::CaptionSize);
        // Each button spans its third less one gap, taken half from each side by the centred
        // pivot. For i = 1 the anchors run from 1/3 to 2/3 of the row.
        kit::Place(button->rectTransform(), {static_cast<float>(i) / 3.0f, 0},
                   {static_cast<float>(i + 1) / 3.0f, 1}, {0.5f, 0.5f}, {0, 0}, {-style::Gap, 0});
        // The method pointer is captured by value because the table is local and gone by the time
        // a button is pressed.
        button->onClick.AddListener(c.call, [dialog = Ref<SkinPackPanel>(dialog), choose = c.choose] {
            if (dialog) ((*dialog).*choose)();
        });
        (dialog->*c.image) = button->gameObject()->GetComponent<Image>();
    }

    Text* listCaption = kit::MakeText("ListCaption", column, "", style::BodySize, style::Text);
    // Takes the same place as the row of choices, so only one of the two should be active at a
    // time; the caption starts hidden.
    kit::Top(listCaption->rectTransform(), style::ButtonHeight, 310);
    listCaption->gameObject()->SetActive(false);
    dialog->_choices = choices;
    dialog->_listCaption = listCaption;

    Button* install = LocalizedButton(column, "Install", "SkinPackInstall", style::Accent);
    kit::Top(install->rectTransform(), style::ButtonHeight, 500);
    install->onClick.AddListener(SKINSHELF_CALL(SkinPackPanel, Install, dialog));

    Caption(column, "PathCaption", "SkinPackPathCaption", 680);
    InputField* path = kit::MakeInputField("Path", column, "");
    kit::Top(path->rectTransform(), style::ButtonHeight, 750);
    Button* save = LocalizedButton(column, "Save", "SkinPackSave", style::SurfaceRaised);
    kit::Top(save->rectTransform(), style::ButtonHeight, 900);
    save->onClick.AddListener(SKINSHELF_CALL(SkinPackPanel, SaveMcpack, dialog));

    Text* report = kit::MakeText("Report", column, "", style::BodySize, style::Text, TextAnchor::UpperLeft);
    report->SetBreakLongWords(true); // it names the file written
    // Fills what is left of the body below the save button, so its height follows the window's.
    kit::Fill(report->rectTransform(), 0, 0, 1090, style::Margin);

    dialog->_panel = page->gameObject();
    dialog->_name = name;
    dialog->_path = path;
    dialog->_report = report;
    // Hides the page only, so it stays out of sight until the panel opens it.
    page->gameObject()->SetActive(false);
    return dialog;
}

// BuildSearch must have run on this grid panel first: it makes both the bar and the search
// component looked up here. Without either, no button is added.
void AddSearchPackButton(GameObject* gridPanel, SkinPackPanel* dialog) {
    Transform* bar = Header(gridPanel)->transform()->Find("SearchBar");
    auto* search = gridPanel->GetComponent<SkinSearchPanel>();
    if (!bar || !search) return;
    // At the bar's right end, in the room the search bar keeps for it.
    Button* pack = kit::MakeIconButton("Pack", bar, kit::Icon::Download);
    kit::At(pack->rectTransform(), {1, 0.5f}, {0, 0}, {style::IconButton, style::IconButton}, {1, 0.5f});
    pack->onClick.AddListener("SkinPackPanel.OpenWith",
                              [dialog = Ref<SkinPackPanel>(dialog), search = Ref<SkinSearchPanel>(search)] {
                                  // The results are read at the press, not when the button is
                                  // built, so the pack gets what the search shows at that moment.
                                  // With no result list the press does nothing.
                                  if (!dialog || !search || !search->Results()) return;
                                  std::vector<int64_t> ids;
                                  // Only the ids are passed on, in the order of the results.
                                  for (const Skin& skin : *search->Results())
                                      ids.push_back(skin.id);
                                  dialog->OpenWith(std::move(ids));
                              });
}

// Needs the bars that the collections' panels create, so it has to run after them. Each list is
// wired on its own: a missing manager or button skips that one and leaves the other working.
void AddMarkedPackButtons(FavoriteSystem* favorites, MySkinsManager* mySkins, SkinPackPanel* dialog) {
    // The modes stay on under the page: back from it, the marks are as they were.
    if (Button* pack = favorites ? PackButtonIn(favorites->_selectModeBar) : nullptr)
        pack->onClick.AddListener(
            "SkinPackPanel.OpenWithSelection",
            [dialog = Ref<SkinPackPanel>(dialog), favorites = Ref<FavoriteSystem>(favorites)] {
                if (!dialog || !favorites) return;
                std::vector<int64_t> ids = favorites->MarkedSkins();
                // The count is checked before the ids are moved into the dialog.
                if (SayWhenNothingMarked(ids.size())) return;
                // Catalogue skins travel as ids in the first argument and own skins as records in
                // the second; a selection from favourites fills only the first.
                dialog->OpenWithSelection(std::move(ids), {});
            });
    if (Button* pack = mySkins ? PackButtonIn(mySkins->_deleteModeBar) : nullptr)
        pack->onClick.AddListener(
            "SkinPackPanel.OpenWithSelection",
            [dialog = Ref<SkinPackPanel>(dialog), mySkins = Ref<MySkinsManager>(mySkins)] {
                if (!dialog || !mySkins) return;
                LocalSkinsBase own = MarkedOwnSkins(*mySkins);
                // Counts the records found, not the marks, so marked entries that all lack a
                // record also end in the message instead of an empty pack.
                if (SayWhenNothingMarked(own.LocalSkins.size())) return;
                dialog->OpenWithSelection({}, std::move(own));
            });
}

} // namespace scenes::menu
