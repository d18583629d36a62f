/*
 * Measures the text in whole screen pixels, where its lines really break, and turns the result
 * back into canvas units. Fit runs on enable and late in each frame. It asks NeededHeight, which
 * goes through LinesFor so that lines are counted again only after an input changed.
 */
#include "scenes/kit/FitTextHeight.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace kit {

using namespace engine;

int FitTextHeight::LinesFor(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    if (text != _measuredText || pixelSize != _measuredSize || wrapWidth != _measuredWidth ||
        bold != _measuredBold) {
        _measuredText = text;
        _measuredSize = pixelSize;
        _measuredWidth = wrapWidth;
        _measuredBold = bold;
        _measuredLines = TextMetrics::LineCount(text, pixelSize, bold, wrapWidth);
    }
    return _measuredLines;
}

float FitTextHeight::NeededHeight() {
    Text* text = _text.Get();
    const RectTransform* rt = text ? text->rectTransform() : nullptr;
    if (!rt) return 0;
    Canvas* canvas = text->canvas();
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    // Negated so that a NaN scale is replaced as well as a zero or negative one.
    if (!(scale > 0)) scale = 1;
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale)));
    const int wrap = std::max(1, static_cast<int>(std::floor(rt->rect().width * scale + 0.5f)));
    const int lines = std::max(_minimumLines, LinesFor(text->text(), pixelSize, text->bold(), wrap));
    const float skip =
        static_cast<float>(TextMetrics::LineSkipOf(pixelSize, text->bold())) * text->lineSpacing();
    // For example, 3 lines of 40 pixels at scale 2 need 60 units.
    return static_cast<float>(lines) * skip / scale;
}

void FitTextHeight::Fit() {
    auto* own = gameObject()->rectTransform();
    if (!own || !_text) return;
    float height = NeededHeight() + _padding;
    Vector2 size = own->sizeDelta();
    // Differences up to half a unit are ignored, so rounding does not resize the object; the width
    // is kept.
    if (std::abs(size.y - height) > 0.5f) own->SetSizeDelta({size.x, height});
}

} // namespace kit
