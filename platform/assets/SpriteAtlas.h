#pragma once
// Sprites packed on lazily decoded shared pages (the catalogue's thumbnails).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class Texture2D;

// Sprites packed on shared pages (the thumbnails of the catalogue). Pages are lazy textures: a
// page is decoded the first time something draws or reads it, so loading the atlas decodes nothing.
//
// The index is a text file in the atlas folder, one entry per line; blank lines and lines starting
// with "#" are ignored. Fields are separated by single spaces and the last field takes the rest of
// the line, so file and sprite names may hold spaces:
//
//   page <index> <width> <height> <file>
//   sprite <page index> <x> <y> <width> <height> <name>
//
// <file> is relative to the folder and stays inside it; the page's picture (PNG or JPEG) must be
// <width> x <height>. A sprite's x and y are its lower-left corner in page pixels, y counted from
// the bottom row; a page must be listed before its sprites. Sprites keep the index's order and
// have their pivot at the centre. Any other line is a FormatError naming the line.
class SpriteAtlas {
public:
    static constexpr std::string_view kIndexFile = "atlas.txt";

    // Reads <folder>/<indexFile>; a FileError when it cannot be read.
    static SpriteAtlas Load(const std::filesystem::path& folder, std::string_view indexFile = kIndexFile);
    // Reads index text whose page files are relative to `folder`.
    static SpriteAtlas Parse(std::string_view index, const std::filesystem::path& folder);

    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return _sprites; }
    // The first sprite of that exact name, or nullptr.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    // Pages in index order, each named by its file name without extension.
    const std::vector<std::shared_ptr<Texture2D>>& Pages() const { return _pages; }

private:
    std::vector<std::shared_ptr<Texture2D>> _pages;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

} // namespace engine
