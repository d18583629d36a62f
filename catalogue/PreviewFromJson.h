#pragma once
#include "catalogue/Skin.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

// The skin cell of every menu list: shows a skin's prepared picture and title and, on a tap,
// decodes the skin and opens it in the preview.
class PreviewFromJson : public engine::Component {
    SKINSHELF_COMPONENT(PreviewFromJson)
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    std::string _base64;
    Skin _skin;
    // The catalogue category that a tap makes the browsing category; empty to leave it as it is.
    std::string _category;

    // Fills the cell. With `need` the image takes the picture's width (its height stays); without
    // a picture the width stays too.
    void SetUp(std::shared_ptr<engine::Sprite> skinPreview, const Skin& skin, const std::string& category,
               bool need);
    // The cell's button: decode, set the browsing category (carousel cells), open the preview.
    void Select();
};
