#pragma once
// Reads the settings rows that a damaged settings file still holds, page by page, without SQLite:
// the file cut short, pages overwritten or zeroed, the header gone. The write-ahead log left beside
// it is applied first, as far as its frames are whole and committed.
//
//   auto found = engine::PageSalvage::Read(fileBytes, walBytes);
//   for (const auto& row : found.rows) ...      // key, type and value of each row found
//   sqlite3_deserialize(db, "main", found.image...) // the same file as SQLite can best read it
//
// Rows are those of a table of three columns (key text, type, value) as the store writes them, in
// an index b-tree (WITHOUT ROWID) or a rowid table; values spilled to overflow pages are followed as
// long as the chain is intact.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PageSalvage {
public:
    struct Row {
        std::string key;
        int type = 0; // the store's type column: 0 int, 1 float, 2 text
        std::variant<std::int64_t, double, std::string> value;
    };
    struct Result {
        // The file with the log's committed pages written in, padded to the size its header
        // declares, and marked as an ordinary (rollback-journal, writable) file so SQLite opens it
        // from memory.
        std::string image;
        std::size_t pageSize = 0;
        std::vector<Row> rows;         // every settings row found whole, in page order
        std::size_t rowsCut = 0;       // settings rows seen whose value could not be read whole
        std::size_t pagesUnread = 0;   // pages the file declares that hold nothing readable
        std::size_t pagesWithRows = 0; // pages that held settings rows
        bool sizeDeclared = false;     // the header or the log says how many pages the file has
        bool fileCut = false;          // not a whole number of pages, and no size declared
    };
    static Result Read(std::string_view file, std::string_view wal);

    // How many values were lost, from what the file says it held: the rows seen cut, and the rows
    // the unread pages held at the rate of the pages that read. `estimated` when pages were unread;
    // none when there is nothing to go by.
    struct Lost {
        std::size_t count = 0;
        bool estimated = false;
        bool known = true;
    };
    static Lost LostValues(const Result& result);
};

} // namespace engine
