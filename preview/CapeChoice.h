#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// The preview's cape: none, one of the user's own capes, or one of the capes packaged in
// resources/capes, worn as a cape or as elytra. Each skin remembers its choice (OwnCapes::SetCapeOf),
// so stepping to another skin shows that skin's cape. The view panel's cape row and the keys
// C (next cape) and E (elytra) drive it; "Add cape" picks a picture and wears it at once.
class CapeChoice : public engine::Component {
    SKINSHELF_COMPONENT(CapeChoice)
public:
    static constexpr const char* kShippedFolder = "capes";

    struct Option {
        std::string key;  // "" for none, "own:<ID>", "shipped:<name>"
        std::string name; // in the display language
    };

    // Puts a cape on the model (the scene wires it to PlayerCape); none takes it off.
    std::function<void(std::shared_ptr<engine::Texture2D> cape, bool asElytra)> _wear;
    // The skin on show, as OwnCapes names skins; read every frame.
    std::function<std::string()> _skin;
    engine::Ref<engine::Text> _caption;
    // The "My capes" strip: called with every option, its picture (none for "no cape") and
    // whether it is worn, whenever one of those changes; the scene lays out one entry each,
    // whose press calls Choose.
    struct Entry {
        Option option;
        std::shared_ptr<engine::Texture2D> picture;
        bool worn = false;
    };
    std::function<void(const std::vector<Entry>& entries)> _showList;
    engine::Ref<engine::Image> _elytraGlyph;
    // Shown only while an own cape is worn: packaged capes cannot be deleted.
    engine::Ref<engine::GameObject> _deleteControl;
    engine::Color _onColor = engine::Color::White();
    engine::Color _offColor{1, 1, 1, 0.35f};

    void Start() override;
    void Update() override;

    void Next();
    void ToggleElytra();
    // Asks for a cape picture; the picture chosen is imported and worn.
    void AddCape();
    // Deletes the own cape worn now (its copy too); packaged capes stay.
    void DeleteCape();
    // Imports the picture and wears it; a refusal is shown in a toast. True when it was added.
    bool Import(const std::string& path);
    // Wears the option with that key (none for an unknown one) and remembers it for the skin.
    void Choose(const std::string& key);

    // None, then the own capes in the order of adding, then the packaged ones.
    std::vector<Option> Options() const;
    const std::string& chosen() const { return _chosen; }
    bool asElytra() const { return _asElytra; }

private:
    void Apply(bool remember);
    void Show();
    std::shared_ptr<engine::Texture2D> Picture(const std::string& key);

    std::vector<std::shared_ptr<engine::Texture2D>> _shipped;
    // Own capes' pictures read so far, by key; a cape whose picture did not read is kept as none.
    std::map<std::string, std::shared_ptr<engine::Texture2D>> _read;
    std::string _listShown;
    std::string _chosen;
    bool _asElytra = false;
    std::string _shownSkin;
    bool _skinRead = false;
};
