#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace kit {

// Keeps this object as tall as `_text` needs for all its lines (plus `_padding`), so a long
// answer in any language shows whole; a layout group around it then makes room.
class FitTextHeight : public engine::Component {
    SKINSHELF_COMPONENT(FitTextHeight)
public:
    engine::Ref<engine::Text> _text;
    float _padding = 0;
    // The fewest lines the object keeps room for.
    int _minimumLines = 1;

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    // The height the text needs, in canvas units.
    float NeededHeight();

private:
    void Fit();

    // What the last measure was made for, so a still text is not laid out every frame.
    std::string _measuredText;
    int _measuredSize = 0, _measuredWidth = 0;
    bool _measuredBold = false;
    int _measuredLines = 1;
    int LinesFor(const std::string& text, int pixelSize, bool bold, int wrapWidth);
};

} // namespace kit
