#include "collections/SkinNaming.h"

#include "app/SaveFailure.h"
#include "collections/Extensions.h"
#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "collections/OwnSkinFiles.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Debug.h"

void SkinNaming::Set(const LocalSkinModel& model) {
    if (_renaming) _skinName->SetText(_typedBefore);
    _renaming = false;
    _focusPending = true;
    _localSkinModel = model;
    auto preview = std::make_shared<engine::Texture2D>(2, 2);
    preview->LoadImage(engine::File::ReadAllBytes(OwnSkinFiles::ResolvePath(_localSkinModel.pathToPreview),
                                                  engine::File::PictureLimit));
    _skinPreview->SetSprite(Extensions::ConvertToSprite(preview));
}

void SkinNaming::SetForRename(const LocalSkinModel& model, LocalSkinPreview* entry) {
    // Of two renames in a row only the first parks the text; the second would store the first
    // skin's name instead.
    if (!_renaming) _typedBefore = _skinName->text();
    _renaming = true;
    _focusPending = true;
    _renamed = model;
    _localSkinModel = model;
    _skinName->SetText(model.name);
    // The entry's picture: already read, and the placeholder when the preview file is gone.
    if (entry && entry->_image) _skinPreview->SetSprite(entry->_image->sprite());
}

void SkinNaming::Save() {
    _localSkinModel.name = _skinName->text();
    // A name wiped to nothing (or to spaces) in a rename keeps the one the skin had: an own skin
    // is never left without a name to tell it by.
    if (_renaming && _localSkinModel.name.find_first_not_of(" \t") == std::string::npos)
        _localSkinModel.name = _renamed.name;
    try {
        // The record may have been deleted meanwhile; then there is nothing to rename.
        if (!_renaming)
            MySkinsManager::_instance->Add(_localSkinModel);
        else if (!MySkinsManager::_instance->Rename(_renamed, _localSkinModel.name))
            engine::Debug::LogWarning("The own skin to rename is no longer in the collection");
    } catch (const std::exception& e) {
        // The screen stays as it is, with its name, so Try again saves the same.
        SaveFailure::Report(_renaming ? "SaveFailedRename" : "SaveFailedOwnSkin", e,
                            [self = engine::Ref<SkinNaming>(this)] {
                                if (self) self->Save();
                            });
        return;
    }
    if (_renaming) {
        _renaming = false;
        _skinName->SetText(_typedBefore);
    }
    ScreenManager::_instnce->OpenScreen(ScreenType::MySkins);
}

void SkinNaming::Update() {
    // The request stays pending over frames until the field is active, then is spent once.
    if (!_focusPending || !_skinName) return;
    if (!_skinName->gameObject()->activeInHierarchy()) return;
    _focusPending = false;
    _skinName->ActivateInputField();
}
