/*
 * Turns a text index into an atlas of named sprites cut from page textures. Parse goes through the
 * index line by line: "page" lines register lazy textures by number, and "sprite" lines cut
 * rectangles from pages registered earlier. A malformed line throws a FormatError that quotes it,
 * so a caller gets a complete atlas or none. Page pictures are not read during parsing; their
 * declared sizes are what the rectangles are checked against.
 */
#include "platform/assets/SpriteAtlas.h"

#include "platform/assets/File.h"
#include "platform/assets/FormatError.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"

#include <charconv>
#include <map>

namespace engine {

namespace {

// Splits off `count` space-separated fields; what is left after them is the last field.
bool SplitFields(std::string_view line, size_t count, std::vector<std::string_view>& fields) {
    // On success there are count + 1 fields, and the last may contain spaces: "page 0 64 64 my
    // page.png" with count 4 ends in "my page.png". The fields are views into the line and own no
    // text.
    fields.clear();
    for (size_t i = 0; i < count; ++i) {
        const size_t space = line.find(' ');
        // A space at position 0 means a doubled or leading space, which is refused rather than
        // skipped.
        if (space == std::string_view::npos || space == 0) return false;
        fields.push_back(line.substr(0, space));
        line.remove_prefix(space + 1);
    }
    if (line.empty()) return false;
    fields.push_back(line);
    return true;
}

bool ToInt(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be consumed, so "12x" fails; from_chars also reports a number too large
    // for int.
    return error == std::errc() && end == text.data() + text.size();
}

bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute()) return false;
    // Compares whole path components: "a..b.png" passes, while "sub/../p.png" is refused even
    // though it would resolve to a place inside.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

} // namespace

SpriteAtlas SpriteAtlas::Load(const std::filesystem::path& folder, std::string_view indexFile) {
    return Parse(File::ReadAllText(folder / std::string(indexFile)), folder);
}

SpriteAtlas SpriteAtlas::Parse(std::string_view index, const std::filesystem::path& folder) {
    SpriteAtlas atlas;
    std::map<int, std::shared_ptr<Texture2D>> pages;
    std::vector<std::string_view> f;
    int lineNumber = 0;
    while (!index.empty()) {
        const size_t end = index.find('\n');
        std::string_view line = index.substr(0, end);
        // Without a final newline, end is npos and end + 1 would wrap to 0, removing nothing and
        // looping forever.
        index.remove_prefix(end == std::string_view::npos ? index.size() : end + 1);
        // Counted before blank lines and comments are skipped, so error messages match the line
        // numbers of the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;

        // Returns the error instead of throwing it, so that each use reads as a throw and visibly
        // ends the path.
        auto fail = [&](const std::string& why) -> FormatError {
            return FormatError("sprite atlas index line " + std::to_string(lineNumber) + ": " + why + ": \"" +
                               std::string(line) + "\"");
        };
        if (line.starts_with("page ")) {
            int pageIndex = 0, width = 0, height = 0;
            if (!SplitFields(line, 4, f) || !ToInt(f[1], pageIndex) || !ToInt(f[2], width) ||
                !ToInt(f[3], height))
                throw fail("expected \"page <index> <width> <height> <file>\"");
            // Page index 0 is accepted; width and height must be at least 1.
            if (pageIndex < 0 || width <= 0 || height <= 0) throw fail("index and size must be positive");
            if (pages.count(pageIndex)) throw fail("page " + std::to_string(pageIndex) + " is listed twice");
            const std::filesystem::path file(f[4]);
            if (!StaysInside(file)) throw fail("the page file must lie inside the atlas folder");
            const std::filesystem::path path = folder / file;
            auto page = Texture2D::Lazy(width, height, [path] { return File::ReadAllBytes(path); });
            page->SetName(file.stem().string());
            // The map finds a page by its number while parsing; the atlas keeps the same textures
            // in the order they are listed.
            pages[pageIndex] = page;
            atlas._pages.push_back(std::move(page));
        } else if (line.starts_with("sprite ")) {
            int pageIndex = 0, x = 0, y = 0, width = 0, height = 0;
            if (!SplitFields(line, 6, f) || !ToInt(f[1], pageIndex) || !ToInt(f[2], x) || !ToInt(f[3], y) ||
                !ToInt(f[4], width) || !ToInt(f[5], height))
                throw fail("expected \"sprite <page> <x> <y> <width> <height> <name>\"");
            auto page = pages.find(pageIndex);
            if (page == pages.end())
                throw fail("page " + std::to_string(pageIndex) + " is not listed before");
            const Texture2D& texture = *page->second;
            // Subtracting avoids the int overflow that x + width could cause with huge values. On
            // a page 64 wide, a sprite 16 wide may start at x = 48 but not at 49.
            if (x < 0 || y < 0 || width <= 0 || height <= 0 || x > texture.width() - width ||
                y > texture.height() - height)
                throw fail("the rectangle lies outside its " + std::to_string(texture.width()) + " x " +
                           std::to_string(texture.height()) + " page");
            auto sprite = Sprite::Create(page->second, Rect{float(x), float(y), float(width), float(height)},
                                         Vector2(0.5f, 0.5f));
            sprite->SetName(std::string(f[6]));
            atlas._sprites.push_back(std::move(sprite));
        } else {
            throw fail("unknown entry");
        }
    }
    return atlas;
}

// Searches in index order, so the first of several sprites with the same name wins; an unknown
// name gives nullptr.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : _sprites)
        if (sprite->name() == name) return sprite;
    return nullptr;
}

} // namespace engine
