/*
 * Chooses between two font sizes by measuring the text as a single line at the larger one, in
 * screen pixels.
 */
#include "scenes/kit/FitTextWidth.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

namespace kit {

using namespace engine;

void FitTextWidth::Fit() {
    Text* text = _text.Get();
    const RectTransform* rt = text ? text->rectTransform() : nullptr;
    // Both sizes start at 0, so nothing happens until they are set.
    if (!rt || _size < 1 || _smallSize < 1) return;
    Canvas* canvas = text->canvas();
    float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    if (!(scale > 0)) scale = 1;
    const int width = static_cast<int>(std::floor(rt->rect().width * scale + 0.5f));
    if (text->text() == _fittedText && width == _fittedWidth) return;
    _fittedText = text->text();
    _fittedWidth = width;
    // Measured at _size even while the small size is in use, so a shorter text or wider rectangle
    // brings the large size back.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_size) * scale)));
    const bool fits = TextMetrics::Width(_fittedText, pixelSize, text->bold()) <= static_cast<float>(width);
    text->SetFontSize(fits ? _size : _smallSize);
    text->SetHorizontalOverflow(fits ? Text::HorizontalWrap::Overflow : Text::HorizontalWrap::Wrap);
}

} // namespace kit
