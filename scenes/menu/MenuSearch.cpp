// Search: the button in the carousel's header and, in the grid panel's header, the field and the
// count that stand in for the title while searching; a message in the grid's body when nothing
// is found.
#include "menu/SkinSearchPanel.h"
#include "platform/ui/Button.h"
#include "scenes/kit/UiKit.h"
#include "scenes/menu/MenuBuild.h"

namespace scenes::menu {

using namespace engine;
namespace style = kit::style;

namespace {

constexpr float kCountWidth = 250;

} // namespace

SkinSearchPanel* BuildSearch(GameObject* allSkinsPanel, GameObject* gridPanel) {
    Transform* gridHeader = Header(gridPanel)->transform();
    GameObject* bar = kit::MakeRect("SearchBar", gridHeader);
    // Right of the back control, to the header's right end.
    kit::Fill(bar->rectTransform(), style::Margin + style::IconButton + style::Gap, style::Margin, 16, 16);
    InputField* field = kit::MakeInputField("Query", bar->transform(), "");
    // Escape closes the search itself (SkinSearchPanel), not the grid behind it.
    field->SetEndKeysPassOn(false);
    // The right end keeps room for the button that makes a pack of the results.
    constexpr float kPackRoom = style::IconButton + style::Gap;
    kit::Fill(field->rectTransform(), 0, kCountWidth + style::Gap + kPackRoom, 0, 0);
    Localize(field->transform()->Find("Placeholder")->gameObject()->GetComponent<Text>(),
             "SearchPlaceholder");
    field->SetCharacterLimit(60);
    Text* count = kit::MakeText("Count", bar->transform(), "", style::CaptionSize, style::TextMuted,
                                TextAnchor::MiddleRight);
    kit::Place(count->rectTransform(), {1, 0}, {1, 1}, {1, 0.5f}, {-kPackRoom, 0}, {kCountWidth, 0});

    GameObject* nothing = kit::MakeRect("NothingFound", Body(gridPanel)->transform());
    kit::Top(nothing->rectTransform(), 240, 160);
    Text* message = kit::MakeText("Message", nothing->transform(), "", style::BodySize, style::TextMuted,
                                  TextAnchor::MiddleCenter);
    kit::Fill(message->rectTransform(), style::Margin * 2, style::Margin * 2, 0, 0);

    auto* panel = gridPanel->AddComponent<SkinSearchPanel>();
    panel->_searchBar = bar;
    panel->_field = field;
    panel->_count = count;
    panel->_nothingFound = nothing;
    panel->_title = gridHeader->Find("Title")->gameObject();

    Button* open = kit::MakeIconButton("Search", Header(allSkinsPanel)->transform(), kit::Icon::Search);
    // Beside the FAQ button at the header's right end.
    kit::At(open->rectTransform(), {1, 0.5f}, {-style::Margin - style::IconButton - style::Gap, 0},
            {style::IconButton, style::IconButton}, {1, 0.5f});
    open->onClick.AddListener("SkinSearchPanel.Open", [] {
        if (SkinSearchPanel* search = SkinSearchPanel::_instance.Get()) search->Open();
    });
    return panel;
}

} // namespace scenes::menu
