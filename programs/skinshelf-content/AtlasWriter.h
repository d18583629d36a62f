#pragma once
// Packs pictures of one size into atlas pages and writes them with the index that
// engine::SpriteAtlas reads (atlas.txt next to the page files).
#include "programs/skinshelf-content/PixelGrid.h"

#include <filesystem>
#include <string>
#include <vector>

namespace content {

class AtlasWriter {
public:
    // Pages of `pageWidth` x `pageHeight` holding cells of `cellWidth` x `cellHeight`, filled row
    // by row from the top left.
    AtlasWriter(int pageWidth, int pageHeight, int cellWidth, int cellHeight);

    // `picture` must be the cell size; `name` is the sprite's name (unique, no line breaks).
    void Add(const std::string& name, const PixelGrid& picture);
    // Writes <folder>/atlas.txt and <folder>/page<N>.png; the folder is created when missing.
    void Write(const std::filesystem::path& folder) const;

    int PageCount() const { return static_cast<int>(_pages.size()); }

private:
    struct Entry {
        std::string name;
        int page, x, yTop;
    };
    int _pageWidth, _pageHeight, _cellWidth, _cellHeight, _columns, _rows;
    std::vector<PixelGrid> _pages;
    std::vector<Entry> _entries;
};

} // namespace content
