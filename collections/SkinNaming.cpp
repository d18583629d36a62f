#include "collections/SkinNaming.h"

#include "collections/Extensions.h"
#include "collections/MySkinsManager.h"
#include "menu/ScreenManager.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"

void SkinNaming::Set(const LocalSkinModel& model) {
    _localSkinModel = model;
    auto preview = std::make_shared<engine::Texture2D>(2, 2);
    preview->LoadImage(engine::File::ReadAllBytes(MySkinsManager::ResolvePath(_localSkinModel.pathToPreview),
                                                  engine::File::PictureLimit));
    _skinPreview->SetSprite(Extensions::ConvertToSprite(preview));
}

void SkinNaming::Save() {
    _localSkinModel.name = _skinName->text();
    MySkinsManager::_instance->Add(_localSkinModel);
    ScreenManager::_instnce->OpenScreen(ScreenType::MySkins);
}
