#pragma once
#include "catalogue/Skin.h"
#include "menu/SkinSearch.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

// Search over the whole catalogue, shown in the grid panel: the grid header's title gives way to a
// field, every change of the text fills the grid with the skins found (which become the browsing
// category, so the preview steps through them), and the header counts them. Escape closes it. The
// query is remembered with the grid's category, so the search comes back after the preview.
class SkinSearchPanel : public engine::Component {
    SKINSHELF_COMPONENT(SkinSearchPanel)
public:
    static inline engine::Ref<SkinSearchPanel> _instance;

    // Set with the scene.
    engine::Ref<engine::GameObject> _searchBar; // the field and the count, in the grid header
    engine::Ref<engine::InputField> _field;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::GameObject> _nothingFound;
    engine::Ref<engine::GameObject> _title; // the grid header's title, hidden while searching

    // The header's search button: shows the grid panel with an empty search and focuses the field.
    void Open();
    // Shows the search for `query` again (the return from the preview). The texts are taken by
    // value: the remembered query they may come from is rewritten on the way.
    void Restore(std::string query);
    // Leaves the search for the carousel.
    void Close();
    void Search(std::string query);

    bool IsOpen() const { return _open; }
    const SkinArray& Results() const { return _results; }
    // The catalogue searched; the scene's SkinsDecoder's when none is given.
    void SetCatalogue(std::shared_ptr<const AllSkins> catalogue);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(std::string query);
    void ShowLook(bool searching);
    void Wire();

    SkinSearch _search;
    std::shared_ptr<const AllSkins> _catalogue;
    SkinArray _results;
    bool _open = false;
    bool _wired = false;
};
