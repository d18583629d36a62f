#pragma once
// A UTF-8 label drawn with the interface font.
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

#include <string>

namespace engine {

// A label: UTF-8 text drawn in its rectangle with the interface font.
class Text : public Graphic {
    SKINSHELF_COMPONENT(Text)
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    int fontSize() const { return _fontSize; }
    // Throws std::invalid_argument for a size below 1.
    void SetFontSize(int size);
    bool bold() const { return _bold; }
    void SetBold(bool value) { _bold = value; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrap horizontalOverflow() const { return _horizontal; }
    void SetHorizontalOverflow(HorizontalWrap mode) { _horizontal = mode; }
    VerticalWrap verticalOverflow() const { return _vertical; }
    void SetVerticalOverflow(VerticalWrap mode) { _vertical = mode; }
    // A word wider than the line: broken between characters (paths, addresses) or, by default,
    // cut short with "…" so a title never splits inside a word.
    bool breakLongWords() const { return _breakLongWords; }
    void SetBreakLongWords(bool value) { _breakLongWords = value; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    Text() { SetColor({0.196f, 0.196f, 0.196f, 1}); }

private:
    std::string _text;
    int _fontSize = 14;
    bool _bold = false;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrap _horizontal = HorizontalWrap::Wrap;
    VerticalWrap _vertical = VerticalWrap::Truncate;
    float _lineSpacing = 1;
    bool _breakLongWords = false;
};

} // namespace engine
