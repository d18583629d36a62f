#pragma once
// Lays out and draws interface texts into textures with the interface font.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct _FcFontSet;

namespace render::gl {

// How a text is laid out, in pixels.
struct TextStyle {
    int pixelSize = 14;
    bool bold = false;
    int wrapWidth = 0;       // lines break at spaces to fit this width; 0: only at line breaks
    float lineSpacing = 1;   // times the font's line height
    float alignX = 0;        // 0 left, 0.5 centre, 1 right: where shorter lines sit in the block
    bool breakWords = false; // a word wider than the line breaks between characters, else ends in "…"
};

// A laid-out text drawn into a texture: white glyphs whose alpha is their coverage. Line i fills
// the rows from i * lineSkip down from the top; the texture's top row is v = 1.
struct TextBlock {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
    int fontHeight = 0;
    std::vector<std::string> lines;
    std::vector<int> lineX; // where each line starts in the block
};

// Text through SDL_ttf with DejaVu Sans (regular and bold) found through fontconfig, so Latin and
// Cyrillic both show. A character DejaVu lacks (Chinese, Japanese, Korean, emoji, symbols) is drawn
// with the first font fontconfig offers that has it, so any name shows; lines are measured and
// drawn run by run, on one baseline. Blocks are cached by text and style and dropped some seconds
// after their last use.
class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no font file was found; texts are then not drawn.
    bool Available() const { return !_regularFile.empty(); }
    const std::string& FontFile(bool bold) const {
        return bold && !_boldFile.empty() ? _boldFile : _regularFile;
    }
    // Whether the interface font itself has the character (no fallback).
    bool HasGlyph(char32_t c, bool bold);
    // The font file that draws the character: the interface font, a fallback that has it, or
    // the interface font again when no font has it.
    const std::string& FileFor(char32_t c, bool bold);

    // The block of a non-empty text, nullptr for an empty one or without a font.
    const TextBlock* Get(const std::string& text, const TextStyle& style);
    int LineSkip(int pixelSize, bool bold, float lineSpacing);
    int FontHeight(int pixelSize, bool bold);
    int Width(const std::string& text, int pixelSize, bool bold);
    // How many lines the text takes wrapped at `wrapWidth` (words cut short count as one line).
    int LineCount(const std::string& text, int pixelSize, bool bold, int wrapWidth);

    // Called once a frame; forgets blocks not drawn for a while.
    void EndFrame();
    long long Uploads() const { return _uploads; }

private:
    struct Entry {
        TextBlock block;
        long long lastUsed = 0;
    };
    // One piece of a line drawn with one font.
    struct Run {
        TTF_Font* font = nullptr;
        std::string text;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    // Fonts by file index: 0 is the interface font, the rest are fallbacks.
    TTF_Font* FontAt(int file, int pixelSize, bool bold);
    int FileIndexFor(char32_t c, bool bold);
    std::vector<Run> Runs(const std::string& text, int pixelSize, bool bold);
    int RunsWidth(const std::string& text, int pixelSize, bool bold);
    std::vector<std::string> Wrap(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                  bool breakWords);
    void Build(TextBlock& block, TTF_Font* font, const std::string& text, const TextStyle& style);

    std::string _regularFile;
    std::string _boldFile;
    bool _ttfReady = false;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    // Fallback font files (index 1 on) and the fonts opened from them by (file, size, bold).
    std::vector<std::string> _fallbackFiles;
    std::map<std::tuple<int, int, bool>, TTF_Font*> _fallbackFonts;
    std::map<std::pair<char32_t, bool>, int> _fileOfCharacter;
    // Every font fontconfig has, best matches of the interface font first.
    ::_FcFontSet* _sorted = nullptr;
    std::unordered_map<std::string, Entry> _blocks;
    long long _frame = 0;
    long long _uploads = 0;
};

} // namespace render::gl
