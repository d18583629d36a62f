/*
 * Holds the picked colour as hue, saturation and value and keeps the square, markers, hex field
 * and editor in step with it. ColourPickerArea turns a pointer position into fractions, PickHue or
 * PickSaturationValue stores them, and Apply pushes the result out. Typed text goes through
 * HexChanged instead, which leaves the field alone during typing. Ensure has to run before the
 * square can be drawn, so both Start and Open call it.
 */
#include "painting/ColourPicker.h"

#include "painting/SkinEditor.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/RectTransform.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSquare = 64;
constexpr int kStrip = 96;

std::shared_ptr<Texture2D> HueStrip() {
    auto strip = std::make_shared<Texture2D>(1, kStrip);
    // Dividing by kStrip rather than kStrip - 1 stops the top row at 356.25 degrees, so red is not
    // drawn at both ends.
    for (int y = 0; y < kStrip; ++y)
        strip->SetPixel(0, y, ToColor(HsvToColour({360.0f * float(y) / float(kStrip), 1, 1})));
    strip->SetFilterMode(FilterMode::Bilinear);
    strip->Apply();
    return strip;
}

} // namespace

void ColourPicker::Ensure() {
    // The square's texture doubles as the mark that setup is done, so the listeners are registered
    // once.
    if (_squareTexture) return;
    if (_hueStrip) _hueStrip->SetTexture(HueStrip());
    _squareTexture = std::make_shared<Texture2D>(kSquare, kSquare);
    _squareTexture->SetFilterMode(FilterMode::Bilinear);
    if (_square) _square->SetTexture(_squareTexture);
    if (_hex) {
        Ref<ColourPicker> self(this);
        _hex->onValueChanged.AddListener("ColourPicker.HexChanged", [self](std::string text) {
            if (self) self->HexChanged(text);
        });
        _hex->onEndEdit.AddListener("ColourPicker.HexEnded", [self](std::string text) {
            if (self) self->HexEnded(text);
        });
    }
}

void ColourPicker::Start() {
    Ensure();
}

void ColourPicker::Open() {
    Ensure();
    if (_editor) _hsv = ColourToHsv(_editor->colour());
    if (_hex && _editor) _hex->SetTextWithoutNotify(HexColour(_editor->colour()));
    ShowSquare();
    ShowMarkers();
    if (_window) _window->SetActive(true);
}

void ColourPicker::Close() {
    if (_hex) _hex->DeactivateInputField();
    if (_window) _window->SetActive(false);
}

void ColourPicker::PickSaturationValue(float s, float v) {
    _hsv.s = std::clamp(s, 0.0f, 1.0f);
    _hsv.v = std::clamp(v, 0.0f, 1.0f);
    Apply();
}

void ColourPicker::PickHue(float h) {
    // The top of the strip, 1, becomes 359.64 degrees, short of 360, which is the same hue as 0.
    _hsv.h = std::clamp(h, 0.0f, 0.999f) * 360;
    Apply();
}

void ColourPicker::HexChanged(const std::string& text) {
    auto colour = ParseHexColour(text);
    if (!colour || !_editor) return;
    _editor->SetColour(*colour);
    // Hue and saturation of a grey are arbitrary: keep the strip where the user left it.
    Hsv next = ColourToHsv(*colour);
    if (next.s == 0 || next.v == 0) next.h = _hsv.h;
    _hsv = next;
    ShowSquare();
    ShowMarkers();
}

void ColourPicker::HexEnded(const std::string& text) {
    HexChanged(text);
    if (_hex && _editor) _hex->SetTextWithoutNotify(HexColour(_editor->colour()));
}

void ColourPicker::Apply() {
    if (_editor) _editor->SetColour(HsvToColour(_hsv));
    // Writing without notifying keeps HexChanged from replacing _hsv with values read back from
    // the rounded colour.
    if (_hex && _editor) _hex->SetTextWithoutNotify(HexColour(_editor->colour()));
    ShowSquare();
    ShowMarkers();
}

void ColourPicker::ShowSquare() {
    // Only the hue changes these pixels, so moves within the square skip the redraw. _squareHue
    // starts at -1, which no picked hue equals, so the first call draws.
    if (!_squareTexture || _squareHue == _hsv.h) return;
    _squareHue = _hsv.h;
    std::vector<Color32> pixels(size_t(kSquare) * kSquare);
    for (int y = 0; y < kSquare; ++y)
        for (int x = 0; x < kSquare; ++x)
            pixels[size_t(y) * kSquare + x] =
                HsvToColour({_hsv.h, float(x) / float(kSquare - 1), float(y) / float(kSquare - 1)});
    _squareTexture->SetPixels32(pixels);
    _squareTexture->Apply();
}

void ColourPicker::ShowMarkers() {
    if (_preview && _editor) _preview->SetColor(ToColor(_editor->colour()));
    if (RectTransform* m = _squareMarker ? _squareMarker->rectTransform() : nullptr) {
        m->SetAnchorMin({_hsv.s, _hsv.v});
        m->SetAnchorMax({_hsv.s, _hsv.v});
        m->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* m = _hueMarker ? _hueMarker->rectTransform() : nullptr) {
        m->SetAnchorMin({0, _hsv.h / 360});
        m->SetAnchorMax({1, _hsv.h / 360});
        m->SetAnchoredPosition({0, 0});
    }
}

void ColourPickerArea::Pick(Vector2 screen) {
    if (!_picker) return;
    Rect r = gameObject()->rectTransform()->WorldRect();
    // A rect at x 100, 200 wide, gives 0.25 for a press at 150. Drags past the edge leave 0 to 1
    // and are clamped by the picker.
    float fx = r.width > 0 ? (screen.x - r.x) / r.width : 0;
    float fy = r.height > 0 ? (screen.y - r.y) / r.height : 0;
    if (_hue)
        _picker->PickHue(fy);
    else
        _picker->PickSaturationValue(fx, fy);
}
