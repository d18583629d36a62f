/*
 * Fills one own-skin entry, opens its skin on a tap and carries its delete mark. Select gets the
 * picture through SkinImage and passes it with the id and name to SkinSelector. Marking changes
 * the toggle here and reports to MySkinsManager, which holds the marked entries.
 */
#include "collections/LocalSkinPreview.h"

#include "app/LocalizationManager.h"
#include "catalogue/SkinSelector.h"
#include "collections/MySkinsManager.h"
#include "collections/OwnSkinArms.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Utf8.h"
#include "platform/services/Toast.h"

void LocalSkinPreview::SetUp(std::shared_ptr<engine::Sprite> sprite,
                             std::shared_ptr<engine::Texture2D> skinImage, int32_t id,
                             const std::string& name) {
    _image->SetSprite(std::move(sprite));
    _skinImage = std::move(skinImage);
    _name->SetText(name);
    _id = id;
}

std::shared_ptr<engine::Texture2D> LocalSkinPreview::SkinImage() const {
    if (_skinImage || _skinPath.empty()) return _skinImage;
    try {
        // The picture read here is not stored in _skinImage, so the next call reads the file
        // again.
        return MySkinsManager::ReadPicture(_skinPath);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("The own skin " + std::to_string(_id) + " cannot be opened: " + e.what());
        return nullptr;
    }
}

void LocalSkinPreview::Select() {
    std::shared_ptr<engine::Texture2D> skin = SkinImage();
    if (!skin) {
        // Nothing to open: say so, naming the file, rather than ignore the tap.
        const LocalSkinModel* record =
            MySkinsManager::_instance ? MySkinsManager::_instance->RecordOf(this) : nullptr;
        std::string text = LocalizationManager::TextOr(
            "OwnSkinPictureGone",
            "The picture this skin was made from is gone: {0}. Add it again to use it.");
        // Without a record the id stands in for the path; a text that has no {0} is shown
        // unchanged.
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, engine::ValidUtf8(record ? record->pathToSkin : std::to_string(_id)));
        services::Toast::Instance().Show(text);
        return;
    }
    OwnSkinArms::SetOpened(_id);
    SkinSelector::_instance->SelectOwn(skin, _id, _name ? _name->text() : std::string());
}

void LocalSkinPreview::StartSelectToDeleteMode() {
    _selectToDeleteMode->SetActive(true);
}

// The manager is not told about the cleared mark: its EndDeleteMode calls this for each entry and
// then empties its own list.
void LocalSkinPreview::OffSelectToDeleteMode() {
    _isSelected = false;
    _selectedToDeleteToogle->SetSprite(_selectedToDeleteStates[1]);
    _selectToDeleteMode->SetActive(false);
}

void LocalSkinPreview::SelectToDeleteToogleClick() {
    if (_isSelected)
        UnSelect();
    else
        SelectToDelete();
}

// Meant for an unmarked entry, as the toggle ensures: AddToSelected appends without checking
// whether the entry is already there.
void LocalSkinPreview::SelectToDelete() {
    _isSelected = true;
    _selectedToDeleteToogle->SetSprite(_selectedToDeleteStates[0]);
    MySkinsManager::_instance->AddToSelected(this);
}

void LocalSkinPreview::UnSelect() {
    _isSelected = false;
    _selectedToDeleteToogle->SetSprite(_selectedToDeleteStates[1]);
    MySkinsManager::_instance->RemoveToSelected(this);
}
