/*
 * Runs the skin pack dialog: it collects a pack name, a source of skins and a file path, then
 * passes them to PackExport and shows its report. The source is either the stored collection
 * picked with Choose or a list given on opening; while _listed is set, the list takes precedence
 * over _from. Install and SaveMcpack both call Gather at the moment they are pressed, so they use
 * the stored skins as they are then. Update keeps the proposed path in step with the name until
 * the user edits the path.
 */
#include "export/SkinPackPanel.h"

#include "app/LocalizationManager.h"
#include "catalogue/SkinsDecoder.h"
#include "export/PackExport.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/records/JsonUtility.h"
#include "platform/services/HomeDir.h"
#include "platform/services/Permissions.h"
#include "platform/services/StorageVolumes.h"

#include <iterator>
#include <memory>

void SkinPackPanel::OpenWith(std::vector<int64_t> ids) {
    OpenListed({std::move(ids), {}}, "SkinPackFromList", "Search results: {count}");
}

void SkinPackPanel::OpenWithSelection(std::vector<int64_t> ids, LocalSkinsBase own) {
    OpenListed({std::move(ids), std::move(own)}, "SkinPackFromSelection", "Marked skins: {count}");
}

void SkinPackPanel::OpenListed(Listed listed, const char* captionKey, const char* captionText) {
    // Counted before the list is moved away below.
    size_t count = listed.ids.size() + listed.own.LocalSkins.size();
    // Open has to come first: it clears _listed and shows the choice row again, so calling it
    // later would discard the list just given.
    Open();
    _listed = std::move(listed);
    if (_choices) _choices->SetActive(false);
    if (_listCaption) {
        std::string text = LocalizationManager::TextOr(captionKey, captionText);
        // The placeholder is 7 characters long. A translation without it is shown unchanged.
        if (auto at = text.find("{count}"); at != std::string::npos)
            text.replace(at, 7, std::to_string(count));
        _listCaption->SetText(text);
        _listCaption->gameObject()->SetActive(true);
    }
}

void SkinPackPanel::Open() {
    if (!_panel) return;
    _listed.reset();
    if (_choices) _choices->SetActive(true);
    if (_listCaption) _listCaption->gameObject()->SetActive(false);
    if (_name && _name->text().empty())
        _name->SetText(LocalizationManager::TextOr("SkinPackDefaultName", "My skins"));
    // Filled only when empty, so a path left from an earlier opening stays. This comes after the
    // name is set because the path is made from the name.
    if (_path && _path->text().empty()) {
        _madePath = DefaultPath();
        _path->SetText(_madePath);
    }
    if (_report) _report->SetText("");
    // The choice survives closing; choosing it again only repaints the buttons.
    Choose(_from);
    _panel->SetActive(true);
}

std::string SkinPackPanel::DefaultPath() const {
    return services::HomeDir() + "/" + SkinPack::FolderName(PackName()) + ".mcpack";
}

void SkinPackPanel::Update() {
    // Equality with _madePath is the sign that the user has not edited the path. Renaming "My
    // skins" to "Cats" then turns "…/My skins.mcpack" into "…/Cats.mcpack", while a typed path
    // differs and is left alone.
    if (!IsOpen() || !_path || _madePath.empty() || _path->text() != _madePath) return;
    std::string made = DefaultPath();
    if (made == _madePath) return;
    _madePath = made;
    _path->SetText(made);
}

void SkinPackPanel::Close() {
    if (_panel) _panel->SetActive(false);
}

void SkinPackPanel::Choose(PackSkins::From from) {
    _from = from;
    auto paint = [&](engine::Ref<engine::Image>& image, PackSkins::From which) {
        if (image) image->SetColor(which == _from ? _chosenColour : _otherColour);
    };
    paint(_fromFavourites, PackSkins::From::Favourites);
    paint(_fromOwn, PackSkins::From::Own);
    paint(_fromAll, PackSkins::From::All);
}

std::string SkinPackPanel::PackName() const {
    std::string name = _name ? SkinPack::CleanName(_name->text()) : "";
    return name.empty() ? LocalizationManager::TextOr("SkinPackDefaultName", "My skins") : name;
}

PackGathering SkinPackPanel::Gather() const {
    // The menu's catalogue when it is loaded; otherwise read for this export only.
    std::shared_ptr<AllSkins> catalogue;
    // The catalogue is needed for a list with catalogue ids or for a stored choice other than Own.
    // Skipping it otherwise avoids parsing the data just to export own skins.
    if ((_listed && !_listed->ids.empty()) || (!_listed && _from != PackSkins::From::Own)) {
        if (SkinsDecoder* decoder = engine::FindObjectOfType<SkinsDecoder>()) catalogue = decoder->_skins;
        if (!catalogue)
            catalogue = std::make_shared<AllSkins>(engine::JsonUtility::FromJsonShared<AllSkins>(
                std::make_shared<const std::string>(engine::Resources::LoadText("data"))));
    }
    if (_listed) {
        PackGathering out;
        if (catalogue) out = PackSkins::Catalogue(_listed->ids, *catalogue);
        PackGathering own = PackSkins::Own(_listed->own);
        // Own skins follow the catalogue ones, and this order decides the numbers the skins get in
        // the pack.
        std::move(own.skins.begin(), own.skins.end(), std::back_inserter(out.skins));
        std::move(own.problems.begin(), own.problems.end(), std::back_inserter(out.problems));
        return out;
    }
    // The catalogue is null here only for the Own choice, and an empty one then takes its place.
    return PackSkins::Stored(_from, catalogue ? *catalogue : AllSkins{});
}

void SkinPackPanel::Show(const std::string& text, bool failed) {
    if (failed)
        engine::Debug::LogWarning("Skin pack: " + text);
    else
        engine::Debug::Log("Skin pack: " + text);
    if (_report) _report->SetText(text);
}

void SkinPackPanel::Install() {
    try {
        Show(PackExport::Report(PackExport::Install(PackName(), Gather())), false);
    } catch (const PackError& e) {
        // As for the export of one skin: the system is asked, the user presses again once allowed.
        if (e.key == "PackNoPermission")
            services::Permissions::Instance().RequestUserPermission(
                services::StorageVolumes::kWritePermission);
        Show(PackExport::Report(e), true);
    } catch (const std::exception& e) {
        // Any other exception is wrapped in a PackError so that Report can word it like the
        // expected failures.
        Show(PackExport::Report(PackError("PackWriteFailed", e.what())), true);
    }
}

void SkinPackPanel::SaveMcpack() {
    std::string path = _path ? _path->text() : "";
    try {
        if (path.empty()) throw PackError("PackWriteFailed", "no file name is given for the .mcpack");
        // Only a leading "~/" is expanded, as no shell does it here. substr(1) keeps the slash:
        // "~/a.mcpack" under "/home/u" becomes "/home/u/a.mcpack".
        if (path.rfind("~/", 0) == 0) path = services::HomeDir() + path.substr(1);
        Show(PackExport::Report(PackExport::SaveMcpack(path, PackName(), Gather())), false);
    } catch (const PackError& e) {
        Show(PackExport::Report(e), true);
    } catch (const std::exception& e) {
        Show(PackExport::Report(PackError("PackWriteFailed", e.what())), true);
    }
}
