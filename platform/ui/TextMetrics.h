#pragma once
// How wide a text shows in the interface font, for the parts that place a caret under a pointer.
#include <functional>
#include <string>

namespace engine {

// The renderer that draws texts installs its measure; without one (headless runs) every character
// counts as a fixed share of the font size, so pointer positions still map to characters.
class TextMetrics {
public:
    // Width in pixels of `text` drawn at `pixelSize`.
    using Measure = std::function<int(const std::string& text, int pixelSize, bool bold)>;

    // How many lines `text` takes when it wraps at `wrapWidth` pixels, and how far apart they are.
    using Lines = std::function<int(const std::string& text, int pixelSize, bool bold, int wrapWidth)>;
    using LineSkip = std::function<int(int pixelSize, bool bold)>;

    static float Width(const std::string& text, int pixelSize, bool bold);
    static int LineCount(const std::string& text, int pixelSize, bool bold, int wrapWidth);
    static int LineSkipOf(int pixelSize, bool bold);
    // Empty functions put the fixed measure back.
    static void SetMeasure(Measure measure, Lines lines = {}, LineSkip skip = {});
};

} // namespace engine
