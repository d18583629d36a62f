#pragma once
// Lines of text drawn into pictures with the interface font, for pictures made off screen.
#include <memory>
#include <string>

namespace engine {

class Texture2D;

// What draws the interface's texts (the GL renderer) offers pictures made off screen (a saved
// picture's name tag): one line as white glyphs whose alpha is their coverage.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    // The line `pixelSize` pixels high (the font's size); nullptr for an empty text or without a font.
    virtual std::shared_ptr<Texture2D> PaintText(const std::string& text, int pixelSize, bool bold) = 0;

    // The painter installed now, or nullptr (the null renderer draws no text).
    static TextPainter* Current();
    static void SetCurrent(TextPainter* painter);
};

} // namespace engine
