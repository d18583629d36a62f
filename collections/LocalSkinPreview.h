#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

// One entry of the my-skins screen: the preview picture and name of an own skin. A tap opens the
// skin in the preview; in the delete-selection mode its overlay marks it for deletion.
class LocalSkinPreview : public engine::Component {
    SKINSHELF_COMPONENT(LocalSkinPreview)
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::GameObject> _selectToDeleteMode;
    engine::Ref<engine::Image> _selectedToDeleteToogle;
    // 0: marked; 1: not marked.
    std::array<std::shared_ptr<engine::Sprite>, 2> _selectedToDeleteStates;
    engine::Ref<engine::Text> _name;
    // The skin's picture when it was handed over; otherwise it is read from _skinPath when the
    // skin is opened (a list of hundreds keeps none of them in memory).
    std::shared_ptr<engine::Texture2D> _skinImage;
    // Empty when the skin's picture is gone.
    std::string _skinPath;
    bool _isSelected = false;
    bool _isSelectMode = false;

    int32_t Id() const { return _id; }
    // The skin's picture, read now unless it was handed over; none when it cannot be read.
    std::shared_ptr<engine::Texture2D> SkinImage() const;

    void SetUp(std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Texture2D> skinImage,
               int32_t id, const std::string& name);
    // The entry's press: the skin becomes current and the preview opens.
    void Select();

    void StartSelectToDeleteMode();
    void OffSelectToDeleteMode();
    // The toggle's press.
    void SelectToDeleteToogleClick();
    void SelectToDelete();
    void UnSelect();

private:
    int32_t _id = 0;
};
