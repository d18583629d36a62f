/*
 * Holds what one list entry shows together with its marked state, and passes the user's presses
 * on. MySkinsManager fills it through SetUp and switches its delete overlay; presses on the toggle
 * go back to the manager's selection list. The flag, the toggle's picture and that list must
 * change together, which SelectToDelete and UnSelect take care of.
 */
#include "collections/LocalSkinPreview.h"

#include "catalogue/SkinSelector.h"
#include "collections/MySkinsManager.h"
#include "collections/OwnSkinArms.h"

#include <stdexcept>

void LocalSkinPreview::SetUp(std::shared_ptr<engine::Sprite> sprite,
                             std::shared_ptr<engine::Texture2D> skinImage, int32_t id,
                             const std::string& name) {
    _image->SetSprite(std::move(sprite));
    _skinImage = std::move(skinImage);
    _name->SetText(name);
    _id = id;
}

void LocalSkinPreview::Select() {
    if (!_skinImage)
        throw std::runtime_error("the picture of the own skin " + std::to_string(_id) + " cannot be read");
    // Set before the hand-over, so OpenedId already gives this skin to whatever runs inside
    // SelectOwn.
    OwnSkinArms::SetOpened(_id);
    SkinSelector::_instance->SelectOwn(_skinImage, _id, _name ? _name->text() : std::string());
}

void LocalSkinPreview::StartSelectToDeleteMode() {
    _selectToDeleteMode->SetActive(true);
}

void LocalSkinPreview::OffSelectToDeleteMode() {
    _isSelected = false;
    _selectedToDeleteToogle->SetSprite(_selectedToDeleteStates[1]);
    _selectToDeleteMode->SetActive(false);
}

void LocalSkinPreview::SelectToDeleteToogleClick() {
    // AddToSelected appends without looking for duplicates, so the flag decides which of the two
    // calls is made.
    if (_isSelected)
        UnSelect();
    else
        SelectToDelete();
}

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
