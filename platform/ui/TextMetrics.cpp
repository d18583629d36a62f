/*
 * Answers text size questions through callbacks held in one process-wide state, each falling back
 * on its own to a fixed estimate when its callback is empty. The fallback line count takes its
 * word widths from Width, so an installed measure still shapes it.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/engine/Utf8.h"

#include <cmath>

namespace engine {

namespace {
struct Installed {
    TextMetrics::Measure measure;
    TextMetrics::Lines lines;
    TextMetrics::LineSkip skip;
};
// Built on first call, so other static initialisers can already use it.
Installed& State() {
    static Installed installed;
    return installed;
}
} // namespace

float TextMetrics::Width(const std::string& text, int pixelSize, bool bold) {
    if (const Measure& m = State().measure) return static_cast<float>(m(text, pixelSize, bold));
    float characters = static_cast<float>(Utf8Count(text));
    return std::round(characters * static_cast<float>(pixelSize) * 0.55f);
}

int TextMetrics::LineCount(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    if (const Lines& l = State().lines) return l(text, pixelSize, bold, wrapWidth);
    // Words laid out greedily with the fixed measure, a new line at each line break.
    int lines = 1;
    float line = 0;
    const float space = Width(" ", pixelSize, bold);
    size_t i = 0;
    while (i <= text.size()) {
        size_t end = text.find_first_of(" \n", i);
        if (end == std::string::npos) end = text.size();
        float word = Width(text.substr(i, end - i), pixelSize, bold);
        // A word that opens a line never wraps, however wide, and a wrapWidth of 0 or less turns
        // wrapping off. At size 20 without a measure, "ab cd" takes 22 + 11 + 22 = 55: one line at
        // 55, two at 50.
        if (line > 0 && wrapWidth > 0 && line + space + word > static_cast<float>(wrapWidth)) {
            ++lines;
            line = word;
        } else {
            line += (line > 0 ? space : 0) + word;
        }
        if (end < text.size() && text[end] == '\n') {
            ++lines;
            line = 0;
        }
        i = end + 1;
    }
    return lines;
}

int TextMetrics::LineSkipOf(int pixelSize, bool bold) {
    if (const LineSkip& s = State().skip) return s(pixelSize, bold);
    return static_cast<int>(std::lround(static_cast<float>(pixelSize) * 1.17f));
}

void TextMetrics::SetMeasure(Measure measure, Lines lines, LineSkip skip) {
    // Replaces all three, so an omitted callback drops the one installed before.
    State() = {std::move(measure), std::move(lines), std::move(skip)};
}

} // namespace engine
