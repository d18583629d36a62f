/*
 * Copies pictures of one size into grid cells on in-memory pages, then saves the pages as PNG
 * files beside a text index. Add checks a picture before it changes anything, opens a page when
 * the last one is full and records where the picture went. Write reads those pages and records
 * without changing them, so it can run again after further calls to Add.
 */
#include "programs/skinshelf-content/AtlasWriter.h"

#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace content {

AtlasWriter::AtlasWriter(int pageWidth, int pageHeight, int cellWidth, int cellHeight)
    : _pageWidth(pageWidth), _pageHeight(pageHeight), _cellWidth(cellWidth), _cellHeight(cellHeight),
      _columns(pageWidth / cellWidth), _rows(pageHeight / cellHeight) {
    // Division rounds down: a page 100 wide with cells 30 wide gets 3 columns, and the last 10
    // pixels stay unused.
    if (_columns < 1 || _rows < 1) throw std::invalid_argument("an atlas cell must fit on its page");
}

void AtlasWriter::Add(const std::string& name, const PixelGrid& picture) {
    if (picture.width() != _cellWidth || picture.height() != _cellHeight)
        throw std::invalid_argument("picture '" + name + "' is not " + std::to_string(_cellWidth) + " x " +
                                    std::to_string(_cellHeight));
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("an atlas sprite needs a one-line name");
    for (const Entry& e : _entries)
        if (e.name == name) throw std::invalid_argument("atlas sprite '" + name + "' added twice");
    // With 3 columns and 2 rows, the seventh picture gets slot 6 % 6 = 0, which opens a new page.
    int slot = static_cast<int>(_entries.size()) % (_columns * _rows);
    if (slot == 0) _pages.emplace_back(_pageWidth, _pageHeight);
    int page = static_cast<int>(_pages.size()) - 1;
    int x = (slot % _columns) * _cellWidth, yTop = (slot / _columns) * _cellHeight;
    PixelGrid& target = _pages.back();
    for (int y = 0; y < _cellHeight; ++y)
        for (int i = 0; i < _cellWidth; ++i)
            target.Set(x + i, yTop + y, picture.Get(i, y));
    _entries.push_back({name, page, x, yTop});
}

void AtlasWriter::Write(const std::filesystem::path& folder) const {
    std::filesystem::create_directories(folder);
    std::ostringstream index;
    index << "# Thumbnails of the catalogue skins: page <index> <width> <height> <file>,\n"
          << "# sprite <page> <x> <y from the bottom> <width> <height> <name>.\n";
    for (size_t p = 0; p < _pages.size(); ++p) {
        std::string file = "page" + std::to_string(p) + ".png";
        std::vector<uint8_t> png = _pages[p].ToTexture()->EncodeToPNG();
        engine::File::WriteAllBytes(folder / file, png);
        index << "page " << p << ' ' << _pageWidth << ' ' << _pageHeight << ' ' << file << '\n';
    }
    for (const Entry& e : _entries) {
        // Entries measure from the top, the index from the bottom: page height 100, yTop 30 and
        // cell height 30 give 100 - 30 - 30 = 40.
        int yBottom = _pageHeight - e.yTop - _cellHeight;
        index << "sprite " << e.page << ' ' << e.x << ' ' << yBottom << ' ' << _cellWidth << ' '
              << _cellHeight << ' ' << e.name << '\n';
    }
    engine::File::WriteAllText(folder / "atlas.txt", index.str());
}

} // namespace content
