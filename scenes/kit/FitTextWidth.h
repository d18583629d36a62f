#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace kit {

// Keeps a one-line title inside its rectangle: a text too wide for one line at `_size` takes
// `_smallSize` and wraps (the last line cut with "…"), instead of running past the edges.
class FitTextWidth : public engine::Component {
    SKINSHELF_COMPONENT(FitTextWidth)
public:
    engine::Ref<engine::Text> _text;
    int _size = 0;
    int _smallSize = 0;

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();

    // What the last fit was made for, so a still title is not measured every frame.
    std::string _fittedText;
    int _fittedWidth = -1;
};

} // namespace kit
