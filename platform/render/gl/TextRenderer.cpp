/*
 * Turns a text and its style into a texture of white glyphs and keeps it in a cache keyed by both.
 * Get looks the block up and, on a miss, has Build wrap the text into lines, split each line into
 * runs by the font that has its characters, render the runs with SDL_ttf and compose them.
 * Measuring uses the same wrapping and run splitting as drawing. Opened fonts and the font chosen
 * for a character are kept for the object's life, while EndFrame drops blocks that went unused.
 * Building, dropping and destroying blocks need the GL context to be current.
 */
#include "platform/render/gl/TextRenderer.h"

#include "platform/engine/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>

namespace render::gl {

namespace {

// Asks fontconfig for the file of the font closest to the pattern, which may be another family
// when the wanted one is not installed. The result is empty when fontconfig does not start, the
// pattern does not parse or the match names no file.
std::string FindFont(const char* pattern) {
    if (!FcInit()) return {};
    std::string file;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!wanted) return {};
    // FcFontMatch expects a pattern already completed by the configuration's rules and then by the
    // defaults.
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, wanted, &result);
    FcChar8* path = nullptr;
    // The path belongs to the match, so it is copied before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return file;
}

// The interface font where the distributions install it: opened straight away, it spares the
// start the fontconfig set-up (reading its configuration and caches), which only a character the
// font lacks needs later. Elsewhere fontconfig finds it.
std::string InterfaceFont(bool bold) {
    static const char* const kFolders[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                           "/usr/share/fonts/TTF/", "/usr/share/fonts/dejavu-sans-fonts/"};
    const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    for (const char* folder : kFolders) {
        std::string file = std::string(folder) + name;
        // The first readable file wins. Regular and bold are looked up separately, so one may come
        // from a folder and the other from fontconfig.
        if (access(file.c_str(), R_OK) == 0) return file;
    }
    return FindFont(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
}

// Marks that belong to the character before them (accents, variation selectors, joiners) stay in
// its run, drawn by its font.
bool JoinsPrevious(char32_t c) {
    // Only the character itself is tested: the one after a joiner (U+200D) picks its font afresh.
    // U+20E3 is the enclosing keycap, and U+1F3FB to U+1F3FF are the emoji skin tones.
    return (c >= 0x300 && c <= 0x36F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x200D || c == 0x20E3 ||
           (c >= 0x1F3FB && c <= 0x1F3FF);
}

// Largest side of a block's texture in pixels; Build cuts off what lies beyond it.
constexpr int kMaxTextureSide = 4096;
// Counted in EndFrame calls, not in time: about 5 seconds at 60 frames a second.
constexpr long long kKeepFrames = 300;

} // namespace

TextRenderer::TextRenderer() {
    _regularFile = InterfaceFont(false);
    _boldFile = InterfaceFont(true);
    // When SDL_ttf does not start, clearing the regular file makes Available() false, so Font and
    // Get return nullptr without a second flag to check.
    if (TTF_Init() == 0)
        _ttfReady = true;
    else
        _regularFile.clear();
}

TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : _blocks)
        glDeleteTextures(1, &entry.block.texture);
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last. An entry is
    // nullptr where the font failed to open.
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
    for (auto& [key, font] : _fallbackFonts)
        if (font) TTF_CloseFont(font);
    if (_sorted) FcFontSetDestroy(_sorted);
    if (_ttfReady) TTF_Quit();
}

// Opens the interface font once per size and weight. A failed open is remembered as nullptr and
// not tried again. The size is clamped before it becomes the key, so 600 and 512 share one font.
TTF_Font* TextRenderer::Font(int pixelSize, bool bold) {
    if (!Available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto [it, added] = _fonts.try_emplace({pixelSize, bold}, nullptr);
    if (added) {
        bool ownBold = bold && !_boldFile.empty();
        it->second = TTF_OpenFont((ownBold ? _boldFile : _regularFile).c_str(), pixelSize);
        // Without a bold face the regular one is emboldened.
        if (it->second && bold && !ownBold) TTF_SetFontStyle(it->second, TTF_STYLE_BOLD);
    }
    return it->second;
}

// Which characters a scalable font has does not depend on its size, so one small size answers for
// all of them.
bool TextRenderer::HasGlyph(char32_t c, bool bold) {
    TTF_Font* font = Font(16, bold);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c));
}

// Gives 0 for the interface font and n for _fallbackFiles[n - 1]. The answer is also 0 when no
// font has the character.
int TextRenderer::FileIndexFor(char32_t c, bool bold) {
    if (c < 0x80 || HasGlyph(c, bold)) return 0;
    // The 0 is stored before the search, so a character that no font has is searched for only
    // once.
    auto [it, added] = _fileOfCharacter.try_emplace({c, bold}, 0);
    if (!added) return it->second;
    if (!_sorted) {
        if (!FcInit()) return 0;
        FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
        if (!wanted) return 0;
        FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        // Sorted once and kept for later characters. FcFalse also keeps fonts that add no
        // characters to the earlier ones; a scalable font could otherwise be left out because of a
        // colour font that the loop below skips.
        _sorted = FcFontSort(nullptr, wanted, FcFalse, nullptr, &result);
        FcPatternDestroy(wanted);
        if (!_sorted) return 0;
    }
    for (int i = 0; i < _sorted->nfont; ++i) {
        FcCharSet* chars = nullptr;
        FcChar8* path = nullptr;
        FcPattern* font = _sorted->fonts[i];
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars ||
            !FcCharSetHasChar(chars, static_cast<FcChar32>(c)))
            continue;
        if (FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch || !path) continue;
        std::string file = reinterpret_cast<const char*>(path);
        // A colour bitmap font (emoji in colour) only draws at its own sizes; the next one that
        // has the character draws at any size.
        FcBool scalable = FcTrue, colour = FcFalse;
        if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) continue;
        if (FcPatternGetBool(font, FC_COLOR, 0, &colour) == FcResultMatch && colour) continue;
        // A file already in the list keeps its index, so characters drawn by it can share a run.
        // _fileOfCharacter and _fallbackFonts store these indexes, so entries must not be removed
        // or reordered.
        auto known = std::find(_fallbackFiles.begin(), _fallbackFiles.end(), file);
        if (known == _fallbackFiles.end()) {
            _fallbackFiles.push_back(file);
            known = _fallbackFiles.end() - 1;
        }
        int index = static_cast<int>(known - _fallbackFiles.begin()) + 1;
        // The font must open and really give the glyph (a collection's face 0 may lack it).
        TTF_Font* opened = FontAt(index, 16, false);
        if (!opened || !TTF_GlyphIsProvided32(opened, static_cast<Uint32>(c))) continue;
        it->second = index;
        break;
    }
    return it->second;
}

const std::string& TextRenderer::FileFor(char32_t c, bool bold) {
    int index = FileIndexFor(c, bold);
    return index == 0 ? FontFile(bold) : _fallbackFiles[index - 1];
}

// A fallback file serves both weights: bold is the same file with the bold style set. Failed opens
// are remembered as in Font.
TTF_Font* TextRenderer::FontAt(int file, int pixelSize, bool bold) {
    if (file == 0) return Font(pixelSize, bold);
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto [it, added] = _fallbackFonts.try_emplace({file, pixelSize, bold}, nullptr);
    if (added) {
        it->second = TTF_OpenFont(_fallbackFiles[file - 1].c_str(), pixelSize);
        if (it->second && bold) TTF_SetFontStyle(it->second, TTF_STYLE_BOLD);
    }
    return it->second;
}

// Splits a line wherever the font changes. If only a fallback has the last character of "Hi 你",
// the runs are "Hi " and "你".
std::vector<TextRenderer::Run> TextRenderer::Runs(const std::string& text, int pixelSize, bool bold) {
    std::vector<Run> runs;
    int current = -1;
    size_t i = 0;
    while (i < text.size()) {
        engine::Utf8Char ch = engine::DecodeUtf8(text, i);
        char32_t c = ch.code;
        // While current is -1 there is no run to join, so a mark at the very start picks its own
        // font.
        int file = current >= 0 && JoinsPrevious(c) ? current : FileIndexFor(c, bold);
        TTF_Font* font = FontAt(file, pixelSize, bold);
        // A fallback that does not open at this size gives way to the interface font. The index is
        // reset with it, so that the run is filed under the font really used.
        if (!font) {
            file = 0;
            font = Font(pixelSize, bold);
        }
        if (file != current || runs.empty()) {
            runs.push_back({font, {}});
            current = file;
        }
        if (ch.valid)
            runs.back().text.append(text, i, ch.length);
        else
            engine::AppendUtf8(runs.back().text, c); // the font draws U+FFFD, not a broken byte
        i += ch.length;
    }
    return runs;
}

// Adds up the widths of the runs, each measured with its own font; a run that cannot be measured
// adds nothing.
int TextRenderer::RunsWidth(const std::string& text, int pixelSize, bool bold) {
    int total = 0;
    for (const Run& run : Runs(text, pixelSize, bold)) {
        int w = 0, h = 0;
        if (run.font && TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

int TextRenderer::LineSkip(int pixelSize, bool bold, float lineSpacing) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return pixelSize;
    // A line skip of 17 at spacing 1.2 is 20.4 and rounds to 20. Build computes the same value for
    // its blocks, so the two must change together.
    return std::max(1,
                    static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing)));
}

int TextRenderer::FontHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_FontHeight(font) : pixelSize;
}

int TextRenderer::Width(const std::string& text, int pixelSize, bool bold) {
    if (!Font(pixelSize, bold) || text.empty()) return 0;
    return RunsWidth(text, pixelSize, bold);
}

int TextRenderer::LineCount(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    // Without a font the answer is 1, the same as for an empty text, which Wrap turns into one
    // empty line.
    if (!Font(pixelSize, bold)) return 1;
    return static_cast<int>(Wrap(text, pixelSize, bold, wrapWidth, false).size());
}

// Fills lines greedily, word by word, within each paragraph. With 10 pixels a character and a
// width of 50, "ab cde f" becomes "ab" and "cde f", because "ab cde" would take 60.
std::vector<std::string> TextRenderer::Wrap(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                            bool breakWords) {
    auto width = [&](const std::string& s) { return s.empty() ? 0 : RunsWidth(s, pixelSize, bold); };
    std::vector<std::string> lines;
    size_t start = 0;
    // The test is <= so that a final line break still yields its empty line: after "a\n" start is
    // 2, equal to the size, and one more pass runs.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Drops the carriage return of a "\r\n" line end, which would otherwise be measured and
        // drawn with the line.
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
                    // The cut moves by whole characters, so no UTF-8 sequence is split. With 10
                    // pixels for each character and for the ellipsis, "abcdefg" at width 50
                    // becomes "abcd…". If nothing fits, the ellipsis stands alone.
                    size_t cut = 0;
                    while (cut < word.size()) {
                        size_t next = cut + engine::DecodeUtf8(word, cut).length;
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
                        size_t next = cut + engine::DecodeUtf8(word, cut).length;
                        if (width(word.substr(0, next)) > wrapWidth) break;
                        cut = next;
                    }
                    // At least one character is taken even if it is wider than the line; otherwise
                    // the word would never get shorter and the loop would not end.
                    if (cut == 0) cut = engine::DecodeUtf8(word, 0).length;
                    lines.push_back(word.substr(0, cut));
                    word.erase(0, cut);
                }
                // What is left of the word starts the next line, and later words may join it:
                // "abcdefg" at three characters a line gives "abc" and "def", and leaves "g".
                line = word;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void TextRenderer::Build(TextBlock& block, TTF_Font* font, const std::string& text, const TextStyle& style) {
    block.lines = Wrap(text, style.pixelSize, style.bold, style.wrapWidth, style.breakWords);
    block.fontHeight = TTF_FontHeight(font);
    block.lineSkip = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing)));

    // Each line is its runs side by side, every run's baseline on the interface font's.
    struct Piece {
        SDL_Surface* surface = nullptr;
        int x = 0, y = 0;
    };
    std::vector<std::vector<Piece>> pieces;
    std::vector<int> lineWidths;
    int width = 1;
    const SDL_Color white{255, 255, 255, 255};
    const int ascent = TTF_FontAscent(font);
    for (const std::string& line : block.lines) {
        std::vector<Piece>& row = pieces.emplace_back();
        int x = 0;
        for (const Run& run : line.empty() ? std::vector<Run>{} : Runs(line, style.pixelSize, style.bold)) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(s);
                s = converted;
            }
            if (!s) continue;
            // With an ascent of 13 for the interface font and 16 for the run's font, the piece
            // starts at y = -3, which puts both baselines on the same row.
            row.push_back({s, x, ascent - TTF_FontAscent(run.font)});
            x += s->w;
        }
        lineWidths.push_back(x);
        width = std::max(width, x);
    }
    int lines = static_cast<int>(block.lines.size());
    // The last line needs the font's full height rather than a skip: three lines with skip 20 and
    // height 17 take 2 * 20 + 17 = 57 rows.
    int height = std::max(1, (lines - 1) * block.lineSkip + block.fontHeight);
    width = std::min(width, kMaxTextureSide);
    height = std::min(height, kMaxTextureSide);

    // Top row first while composing; rows are turned round for the upload.
    std::vector<uint8_t> alpha(size_t(width) * height, 0);
    block.lineX.assign(lines, 0);
    for (int i = 0; i < lines; ++i) {
        if (pieces[i].empty()) {
            // An empty line has no pieces, but still gets the start that a line of zero width
            // would have.
            block.lineX[i] = static_cast<int>(std::lround(static_cast<float>(width) * style.alignX));
            continue;
        }
        int x0 = static_cast<int>(std::lround(static_cast<float>(width - lineWidths[i]) * style.alignX));
        // Negative only when the line is wider than the clamped texture; it then starts at the
        // left edge and loses its end.
        if (x0 < 0) x0 = 0;
        block.lineX[i] = x0;
        for (const Piece& piece : pieces[i]) {
            SDL_Surface* s = piece.surface;
            int px = x0 + piece.x, y0 = i * block.lineSkip + piece.y;
            SDL_LockSurface(s);
            for (int y = 0; y < s->h; ++y) {
                // Rows can fall above the block, from a fallback with a larger ascent, or below
                // it, from a tall glyph or the height limit.
                if (y0 + y < 0 || y0 + y >= height) continue;
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                    size_t(y) * s->pitch);
                uint8_t* out = &alpha[size_t(y0 + y) * width];
                // Alpha is the top byte of an ARGB8888 pixel. Taking the larger value keeps glyphs
                // of neighbouring lines or runs whole where they overlap.
                for (int x = 0; x < s->w && px + x < width; ++x)
                    out[px + x] = std::max(out[px + x], static_cast<uint8_t>(row[x] >> 24));
            }
            SDL_UnlockSurface(s);
            SDL_FreeSurface(s);
        }
    }

    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // OpenGL takes the bottom row first, so the last composed row is written first and the
        // text's top ends up at v = 1.
        const uint8_t* in = &alpha[size_t(height - 1 - y) * width];
        uint8_t* out = &rgba[size_t(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            out[x * 4 + 0] = out[x * 4 + 1] = out[x * 4 + 2] = 255;
            out[x * 4 + 3] = in[x];
        }
    }
    glGenTextures(1, &block.texture);
    glBindTexture(GL_TEXTURE_2D, block.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Only level 0 exists. Without this limit the texture would be incomplete under a mipmapping
    // filter, which is OpenGL's default.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    block.width = width;
    block.height = height;
    ++_uploads;
}

// The returned block belongs to the cache and stays valid until EndFrame drops it, so callers
// should ask again each frame; asking is also what keeps it alive.
const TextBlock* TextRenderer::Get(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Font(style.pixelSize, style.bold);
    if (!font) return nullptr;
    std::string key = text;
    // The zero byte separates the text from the style. Size 14, regular, wrap width 200 with word
    // breaking gives "14r200w/" and then the spacing and alignment. A new style field that changes
    // the picture must be added here.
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
    // Blocks are checked only on every 60th frame, so one can outlive the limit a little: last
    // used in frame 10, it stays at frame 300 (290 unused) and goes at frame 360 (350 unused).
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
