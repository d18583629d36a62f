#pragma once
#include "export/PackSkins.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The "Skin pack…" dialog of the side menu: the pack's name, which skins (favourites, own skins or
// both), and two ways into the game: installed into the game's skin_packs folder, or saved as a
// .mcpack file at the path in the path field. The report line says what was done or why not.
class SkinPackPanel : public engine::Component {
    SKINSHELF_COMPONENT(SkinPackPanel)
public:
    engine::Ref<engine::GameObject> _panel;
    engine::Ref<engine::InputField> _name;
    engine::Ref<engine::InputField> _path;
    engine::Ref<engine::Text> _report;
    // The three source buttons' backgrounds, in the order of PackSkins::From.
    engine::Ref<engine::Image> _fromFavourites;
    engine::Ref<engine::Image> _fromOwn;
    engine::Ref<engine::Image> _fromAll;
    // The choice row, and the caption shown in its place for a list.
    engine::Ref<engine::GameObject> _choices;
    engine::Ref<engine::Text> _listCaption;
    engine::Color _chosenColour;
    engine::Color _otherColour;

    // From the side menu: the stored collection, as chosen.
    void Open();
    // With a list of catalogue skins (search results) in place of the choice.
    void OpenWith(std::vector<int64_t> ids);
    // With the skins marked in Favourites or My skins in place of the choice: these catalogue
    // skins, then these own skins, and no others.
    void OpenWithSelection(std::vector<int64_t> ids, LocalSkinsBase own);
    void Close();
    bool IsOpen() const { return _panel && _panel->activeSelf(); }

    void ChooseFavourites() { Choose(PackSkins::From::Favourites); }
    void ChooseOwn() { Choose(PackSkins::From::Own); }
    void ChooseAll() { Choose(PackSkins::From::All); }
    PackSkins::From from() const { return _from; }

    void Install();
    void SaveMcpack();

    // While the path field holds the path made from the name, it follows the name.
    void Update() override;

private:
    void Choose(PackSkins::From from);
    std::string PackName() const;
    PackGathering Gather() const;
    void Show(const std::string& text, bool failed);

    std::string DefaultPath() const;

    PackSkins::From _from = PackSkins::From::All;
    std::string _madePath;
    // The skins given in place of the choice, when the page was opened with a list.
    struct Listed {
        std::vector<int64_t> ids;
        LocalSkinsBase own;
    };
    void OpenListed(Listed listed, const char* captionKey, const char* captionText);
    std::optional<Listed> _listed;
};
