#pragma once
#include "painting/ColourCodes.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"

#include <memory>

class SkinEditor;

namespace engine {
class Texture2D;
}

// The editor's colour window: a saturation-value square for the hue on the hue strip beside it,
// and a "#RRGGBB" field that takes a typed or pasted code. Every change goes to the editor at once.
class ColourPicker : public engine::Component {
    SKINSHELF_COMPONENT(ColourPicker)
public:
    engine::Ref<SkinEditor> _editor;
    engine::Ref<engine::GameObject> _window;
    engine::Ref<engine::RawImage> _square;
    engine::Ref<engine::RawImage> _hueStrip;
    engine::Ref<engine::GameObject> _squareMarker;
    engine::Ref<engine::GameObject> _hueMarker;
    engine::Ref<engine::InputField> _hex;
    engine::Ref<engine::Image> _preview;

    void Start() override;

    void Open();
    void Close();

    // Positions as fractions of the square (saturation across, value up) and of the strip (hue up).
    void PickSaturationValue(float s, float v);
    void PickHue(float h);
    // A code from the field; a code that does not read puts the current one back when the edit ends.
    void HexChanged(const std::string& text);
    void HexEnded(const std::string& text);

    const Hsv& hsv() const { return _hsv; }

private:
    void Ensure();
    void Apply();
    void ShowSquare();
    void ShowMarkers();

    Hsv _hsv;
    std::shared_ptr<engine::Texture2D> _squareTexture;
    float _squareHue = -1;
};

// On the square and the strip: turns presses and drags into positions for the picker.
class ColourPickerArea : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler {
    SKINSHELF_COMPONENT(ColourPickerArea)
public:
    engine::Ref<ColourPicker> _picker;
    bool _hue = false;

    void OnPointerDown(engine::PointerEventData& data) override { Pick(data.position); }
    void OnBeginDrag(engine::PointerEventData& data) override { Pick(data.position); }
    void OnDrag(engine::PointerEventData& data) override { Pick(data.position); }

private:
    void Pick(engine::Vector2 screen);
};
