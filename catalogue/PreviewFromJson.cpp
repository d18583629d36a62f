/*
 * Fills a menu cell and, when it is chosen, passes its skin to SkinSelector. SetUp stores the skin
 * and category in the cell, and Select works from those stored values, so SetUp has to come first.
 */
#include "catalogue/PreviewFromJson.h"

#include "catalogue/DisplayTitle.h"
#include "catalogue/SkinSelector.h"
#include "catalogue/SkinTexture.h"
#include "catalogue/SkinsDecoder.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Engine.h"

#include <stdexcept>

void PreviewFromJson::SetUp(std::shared_ptr<engine::Sprite> skinPreview, const Skin& skin,
                            const std::string& category, bool need) {
    // Reads the width before the move below, after which `skinPreview` may be empty.
    if (need && skinPreview)
        _image->rectTransform()->SetSizeWithCurrentAnchors(0, skinPreview->textureRect().width);
    _image->SetSprite(std::move(skinPreview));
    _text->SetText(DisplayTitle(skin));
    _base64 = skin.skin_base64;
    _skin = skin;
    _category = category;
}

void PreviewFromJson::Select() {
    auto texture = DecodeSkinTexture(_base64);
    if (!_category.empty()) {
        auto* decoder = engine::FindObjectOfType<SkinsDecoder>();
        // Throwing here leaves SkinSelector untouched, as neither call to it has run.
        if (!decoder)
            throw std::logic_error("no SkinsDecoder in the loaded scenes to find '" + _category + "'");
        SkinArray category = decoder->ReturnCategory(_category);
        SkinSelector::_instance->SetCategory(*category);
    }
    SkinSelector::_instance->Select(texture, &_skin);
}
