/*
 * Turns strings into white textures with SDL_ttf and keeps them for reuse. The constructor finds
 * the font files through fontconfig, and Font() opens a font per size and weight when first asked.
 * Get() looks a text and its style up in the block cache and, when new, has Build() wrap, draw and
 * upload it. EndFrame() counts frames and drops blocks out of use. Uploading and deleting textures
 * need a current GL context.
 */
#include "platform/render/gl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>

namespace render::gl {

namespace {

// Gives the file of fontconfig's closest match, which may be another family than the one asked
// for, or an empty string on failure. The substitutions have to run before the match.
std::string FindFont(const char* pattern) {
    if (!FcInit()) return {};
    std::string file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) return {};
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return file;
}

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

constexpr int kMaxTextureSide = 4096;
constexpr long long kKeepFrames = 300;

} // namespace

TextRenderer::TextRenderer() {
    _regularFile = FindFont("DejaVu Sans");
    _boldFile = FindFont("DejaVu Sans:bold");
    if (TTF_Init() == 0)
        _ttfReady = true;
    else
        _regularFile.clear();
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : _blocks)
        glDeleteTextures(1, &entry.block.texture);
    // Fonts must be closed before SDL_ttf shuts down.
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    if (_ttfReady) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    if (!Available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The clamped size is the key, so 0 and 1 share a font. A failed open stays in the map as null
    // and is not tried again.
    auto [it, added] = _fonts.try_emplace({pixelSize, bold}, nullptr);
    if (added) {
        bool ownBold = bold && !_boldFile.empty();
        it->second = TTF_OpenFont((ownBold ? _boldFile : _regularFile).c_str(), pixelSize);
        // Without a bold face the regular one is emboldened.
        if (it->second && bold && !ownBold) TTF_SetFontStyle(it->second, TTF_STYLE_BOLD);
    }
    return it->second;
}

bool TextRenderer::HasGlyph(char32_t c, bool bold) {
    TTF_Font* font = Font(16, bold);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c));
}

int TextRenderer::LineSkip(int pixelSize, bool bold, float lineSpacing) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return pixelSize;
    // A spacing of 1.5 on a skip of 20 gives 30; the minimum of 1 keeps lines moving down even at
    // spacing 0.
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * lineSpacing)));
}

int TextRenderer::FontHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontHeight(font) : pixelSize;
}

int TextRenderer::Width(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Breaks text at newlines, then greedily at spaces when the wrap width is above 0. With 10 pixels
// a character and a width of 50, "aa bb cc" gives "aa bb" (50) and "cc", since all three words
// would need 80.
std::vector<std::string> TextRenderer::Wrap(TTF_Font* font, const std::string& text, int wrapWidth,
                                            bool breakWords) {
    auto width = [font](const std::string& s) {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
        return w;
    };
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= gives a text that ends in a newline an empty last line: for "a" and a newline, start
    // reaches 2, the size, and one more round runs.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (wrapWidth <= 0 || width(paragraph) <= wrapWidth) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t space = paragraph.find(' ', i);
                std::string word =
                    paragraph.substr(i, space == std::string::npos ? std::string::npos : space - i);
                i = space == std::string::npos ? paragraph.size() : space + 1;
                std::string candidate = line.empty() ? word : line + " " + word;
                if (width(candidate) <= wrapWidth) {
                    line = std::move(candidate);
                    continue;
                }
                if (!line.empty()) lines.push_back(line);
                line.clear();
                if (!breakWords && width(word) > wrapWidth) {
                    // The longest start of the word that fits with "…" after it, on a line of its own.
                    const std::string ellipsis = "\u2026";
                    size_t cut = 0;
                    while (cut < word.size()) {
                        size_t next = cut + SequenceLength(static_cast<unsigned char>(word[cut]));
                        // At 10 pixels a character and a width of 50, "abcdefgh" keeps four
                        // characters and the ellipsis.
                        if (width(word.substr(0, next) + ellipsis) > wrapWidth) break;
                        cut = next;
                    }
                    lines.push_back(word.substr(0, cut) + ellipsis);
                    continue;
                }
                // A word wider than the line is broken between characters.
                while (width(word) > wrapWidth) {
                    size_t cut = 0;
                    while (cut < word.size()) {
                        size_t next = cut + SequenceLength(static_cast<unsigned char>(word[cut]));
                        // Steps by whole UTF-8 characters so that none is split. At a cut-off
                        // sequence next may pass the end, and substr and erase clip it.
                        if (width(word.substr(0, next)) > wrapWidth) break;
                        cut = next;
                    }
                    // At least one character goes on each line, even if too wide, or the loop
                    // would not end.
                    if (cut == 0) cut = SequenceLength(static_cast<unsigned char>(word[0]));
                    lines.push_back(word.substr(0, cut));
                    word.erase(0, cut);
                }
                // The rest of a broken word stays open, so the next word can join it.
                line = word;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Works in three passes: render the lines to learn the widest, gather their alpha in one buffer,
// then turn that round and upload it. The surfaces belong to this method and are freed as they are
// copied.
void TextRenderer::Build(TextBlock& block, TTF_Font* font, const std::string& text, const TextStyle& style) {
    block.lines = Wrap(font, text, style.wrapWidth, style.breakWords);
    block.fontHeight = TTF_FontHeight(font);
    block.lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing)));

    std::vector<SDL_Surface*> surfaces;
    int width = 1;
    const SDL_Color white{255, 255, 255, 255};
    for (const std::string& line : block.lines) {
        // Empty lines, and those that fail to render, stay null but keep their place, so the index
        // still gives the row.
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), white);
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = converted;
        }
        surfaces.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    int lines = static_cast<int>(block.lines.size());
    // Three lines with a skip of 20 and a font height of 18 need 2 * 20 + 18 = 58 rows. What goes
    // past kMaxTextureSide is cut off.
    int height = std::max(1, (lines - 1) * block.lineSkip + block.fontHeight);
    width = std::min(width, kMaxTextureSide);
    height = std::min(height, kMaxTextureSide);

    // Top row first while composing; rows are turned round for the upload.
    std::vector<uint8_t> alpha(size_t(width) * height, 0);
    block.lineX.assign(lines, 0);
    for (int i = 0; i < lines; ++i) {
        SDL_Surface* s = surfaces[i];
        if (!s) {
            // This is where text of no width would start: width 200 and alignX 0.5 give 100.
            block.lineX[i] = static_cast<int>(std::lround(width * style.alignX));
            continue;
        }
        int x0 = static_cast<int>(std::lround((width - s->w) * style.alignX));
        // A line wider than the capped texture starts at the left edge and loses its right end.
        if (x0 < 0) x0 = 0;
        block.lineX[i] = x0;
        int y0 = i * block.lineSkip;
        SDL_LockSurface(s);
        for (int y = 0; y < s->h && y0 + y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                size_t(y) * s->pitch);
            uint8_t* out = &alpha[size_t(y0 + y) * width];
            // Alpha is the top byte of ARGB. Lines set closer than their glyphs are tall overlap,
            // and taking the larger alpha keeps both visible.
            for (int x = 0; x < s->w && x0 + x < width; ++x)
                out[x0 + x] = std::max(out[x0 + x], static_cast<uint8_t>(row[x] >> 24));
        }
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
    }

    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const uint8_t* in = &alpha[size_t(height - 1 - y) * width];
        uint8_t* out = &rgba[size_t(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            // White even where alpha is 0, so filtering at glyph edges brings in no dark fringe.
            out[x * 4 + 0] = out[x * 4 + 1] = out[x * 4 + 2] = 255;
            out[x * 4 + 3] = in[x];
        }
    }
    glGenTextures(1, &block.texture);
    glBindTexture(GL_TEXTURE_2D, block.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    block.width = width;
    block.height = height;
    ++_uploads;
}

// The block belongs to the cache and lasts until EndFrame() drops it; null means empty text or no
// font.
const TextBlock* TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return nullptr;
    std::string key = text;
    // The zero byte parts text from style: without it "a1" at size 2 and "a" at size 12 would both
    // begin with "a12".
    key += '\0';
    key += std::to_string(style.pixelSize) + (style.bold ? "b" : "r") + std::to_string(style.wrapWidth) +
           (style.breakWords ? "w" : "") + "/" + std::to_string(style.lineSpacing) + "/" +
           std::to_string(style.alignX);
    auto [it, added] = _blocks.try_emplace(std::move(key));
    if (added) Build(it->second.block, font, text, style);
    it->second.lastUsed = _frame;
    return &it->second.block;
}

void TextRenderer::EndFrame() {
    ++_frame;
    // The cache is searched every 60th frame only. A block last used in frame 0 is kept at 300, as
    // 300 is not above kKeepFrames, and goes at 360.
    if (_frame % 60 != 0) return;
    for (auto it = _blocks.begin(); it != _blocks.end();) {
        if (_frame - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.block.texture);
            it = _blocks.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace render::gl
