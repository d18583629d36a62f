#include "platform/settings/PageSalvage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine {

namespace {

constexpr char Magic[] = "SQLite format 3";
// Files larger than this are not read page by page: a settings file is a few hundred kilobytes.
constexpr std::size_t MaxImage = std::size_t{1} << 30;

std::uint32_t Be32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
std::uint32_t Be16(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 8) | p[1];
}

bool HasHeader(std::string_view bytes) {
    return bytes.size() >= 100 && std::memcmp(bytes.data(), Magic, sizeof Magic) == 0;
}

// A page size SQLite can write: a power of two from 512 to 65536 (stored as 1).
std::size_t PageSizeAt(const unsigned char* p) {
    std::size_t size = Be16(p);
    if (size == 1) return 65536;
    if (size < 512 || size > 32768 || (size & (size - 1)) != 0) return 0;
    return size;
}

std::size_t WalPageSize(std::string_view wal) {
    if (wal.size() < 32) return 0;
    auto p = reinterpret_cast<const unsigned char*>(wal.data());
    std::uint32_t magic = Be32(p);
    if (magic != 0x377f0682 && magic != 0x377f0683) return 0;
    std::uint32_t size = Be32(p + 8);
    if (size < 512 || size > 65536 || (size & (size - 1)) != 0) return 0;
    return size;
}

// A varint of at most nine bytes within [p, end); none when cut.
std::optional<std::uint64_t> Varint(const unsigned char*& p, const unsigned char* end) {
    std::uint64_t v = 0;
    for (int i = 0; i < 9; ++i) {
        if (p >= end) return std::nullopt;
        unsigned char b = *p++;
        if (i == 8) return (v << 8) | b;
        v = (v << 7) | (b & 0x7f);
        if ((b & 0x80) == 0) return v;
    }
    return v;
}

// The write-ahead log's committed frames, written into `image`; the page count of the last commit.
std::optional<std::size_t> ApplyWal(std::string& image, std::string_view wal, std::size_t pageSize,
                                    std::size_t limit, std::vector<std::size_t>& known) {
    if (WalPageSize(wal) != pageSize) return std::nullopt;
    auto p = reinterpret_cast<const unsigned char*>(wal.data());
    const bool bigEndian = (Be32(p) & 1) != 0;
    auto word = [bigEndian](const unsigned char* q) {
        return bigEndian ? Be32(q)
                         : (std::uint32_t{q[3]} << 24) | (std::uint32_t{q[2]} << 16) |
                               (std::uint32_t{q[1]} << 8) | q[0];
    };
    std::uint32_t s0 = 0, s1 = 0;
    auto checksum = [&](const unsigned char* q, std::size_t n) {
        for (std::size_t i = 0; i + 8 <= n; i += 8) {
            s0 += word(q + i) + s1;
            s1 += word(q + i + 4) + s0;
        }
    };
    checksum(p, 24);
    if (s0 != Be32(p + 24) || s1 != Be32(p + 28)) return std::nullopt;
    const std::uint32_t salt1 = Be32(p + 16), salt2 = Be32(p + 20);

    std::optional<std::size_t> committedPages;
    std::vector<std::pair<std::uint32_t, std::size_t>> frames; // since the last commit: page, offset
    const std::size_t frameSize = 24 + pageSize;
    for (std::size_t at = 32; at + frameSize <= wal.size(); at += frameSize) {
        const unsigned char* f = p + at;
        std::uint32_t page = Be32(f), pagesAfter = Be32(f + 4);
        if (page == 0 || Be32(f + 8) != salt1 || Be32(f + 12) != salt2) break;
        checksum(f, 8);
        checksum(f + 24, pageSize);
        if (s0 != Be32(f + 16) || s1 != Be32(f + 20)) break;
        frames.emplace_back(page, at + 24);
        if (pagesAfter == 0) continue;
        if (std::size_t{pagesAfter} * pageSize > limit) break;
        for (auto [number, offset] : frames) {
            std::size_t start = std::size_t{number - 1} * pageSize;
            if (start + pageSize > limit) continue;
            if (image.size() < start + pageSize) image.resize(start + pageSize, '\0');
            if (known.size() < number) known.resize(number, 0);
            image.replace(start, pageSize, wal.substr(offset, pageSize));
            known[number - 1] = pageSize;
        }
        frames.clear();
        committedPages = pagesAfter;
    }
    return committedPages;
}

struct Walker {
    std::string_view image;
    std::size_t pageSize;
    std::size_t usable;
    std::size_t pages;
    std::vector<bool> used; // free, overflow or b-tree pages: accounted for
    // The bytes of each page that are in the file or its log (fewer on the page a cut went through).
    std::vector<std::size_t> known;
    PageSalvage::Result& out;
    std::size_t overflowMissing = 0; // pages of cut overflow chains, not to be counted as rows lost

    const unsigned char* Page(std::size_t number) const {
        return reinterpret_cast<const unsigned char*>(image.data()) + (number - 1) * pageSize;
    }

    void MarkFreelist() {
        if (!HasHeader(image)) return;
        auto h = reinterpret_cast<const unsigned char*>(image.data());
        std::size_t trunk = Be32(h + 32);
        for (std::size_t guard = 0; trunk >= 1 && trunk <= pages && !used[trunk - 1] && guard < pages;
             ++guard) {
            used[trunk - 1] = true;
            const unsigned char* t = Page(trunk);
            std::size_t leaves = std::min<std::size_t>(Be32(t + 4), (usable - 8) / 4);
            for (std::size_t i = 0; i < leaves; ++i) {
                std::size_t leaf = Be32(t + 8 + 4 * i);
                if (leaf >= 1 && leaf <= pages) used[leaf - 1] = true;
            }
            trunk = Be32(t);
        }
    }

    // The payload of a cell: its local bytes and then its overflow chain; none when the chain breaks.
    std::optional<std::string> Payload(const unsigned char* local, std::size_t localSize, std::size_t total) {
        std::string payload(reinterpret_cast<const char*>(local), localSize);
        if (localSize == total) return payload;
        std::size_t next = Be32(local + localSize);
        const std::size_t perPage = usable - 4;
        while (payload.size() < total) {
            if (next < 1 || next > pages || used[next - 1] || known[next - 1] < usable) {
                std::size_t left = total - payload.size();
                overflowMissing += (left + perPage - 1) / perPage;
                return std::nullopt;
            }
            used[next - 1] = true;
            const unsigned char* o = Page(next);
            std::size_t take = std::min(perPage, total - payload.size());
            payload.append(reinterpret_cast<const char*>(o + 4), take);
            next = Be32(o);
        }
        return payload;
    }

    // A record of three columns (text key, integer type, value). `whole` false: only the start of
    // the record is at hand, enough to tell a settings row that was cut.
    enum class Shape { Other, Row, Cut };
    Shape Record(std::string_view payload, bool whole) {
        auto p = reinterpret_cast<const unsigned char*>(payload.data());
        const unsigned char* end = p + payload.size();
        const unsigned char* q = p;
        auto headerSize = Varint(q, end);
        if (!headerSize || *headerSize > payload.size() || *headerSize < 4) return Shape::Other;
        const unsigned char* headerEnd = p + *headerSize;
        std::uint64_t serial[3];
        for (auto& s : serial) {
            auto v = Varint(q, headerEnd);
            if (!v) return Shape::Other;
            s = *v;
        }
        if (q != headerEnd) return Shape::Other; // more than three columns
        if (serial[0] < 13 || serial[0] % 2 == 0) return Shape::Other;
        if (!((serial[1] >= 1 && serial[1] <= 6) || serial[1] == 8 || serial[1] == 9)) return Shape::Other;
        if (serial[2] == 10 || serial[2] == 11) return Shape::Other;
        if (!whole) return Shape::Cut;

        auto size = [](std::uint64_t s) -> std::uint64_t {
            static const unsigned char fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
            return s < 10 ? fixed[s] : (s - 12) / 2;
        };
        const unsigned char* body = headerEnd;
        std::uint64_t need = size(serial[0]) + size(serial[1]) + size(serial[2]);
        if (need > static_cast<std::uint64_t>(end - body)) return Shape::Cut;
        auto integer = [&](std::uint64_t s, const unsigned char* at) -> std::int64_t {
            if (s == 8) return 0;
            if (s == 9) return 1;
            std::uint64_t n = size(s);
            std::uint64_t v = (at[0] & 0x80) ? ~std::uint64_t{0} : 0;
            for (std::uint64_t i = 0; i < n; ++i)
                v = (v << 8) | at[i];
            return static_cast<std::int64_t>(v);
        };
        PageSalvage::Row row;
        row.key.assign(reinterpret_cast<const char*>(body), size(serial[0]));
        body += size(serial[0]);
        std::int64_t type = integer(serial[1], body);
        body += size(serial[1]);
        const std::uint64_t s = serial[2];
        if (type == 2 && s >= 12) {
            row.value.emplace<2>(reinterpret_cast<const char*>(body), size(s));
        } else if ((type == 0 || type == 1) && ((s >= 1 && s <= 6) || s == 8 || s == 9)) {
            std::int64_t v = integer(s, body);
            if (type == 0)
                row.value.emplace<0>(v);
            else
                row.value.emplace<1>(static_cast<double>(v));
        } else if (type == 1 && s == 7) {
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = (bits << 8) | body[i];
            double d;
            std::memcpy(&d, &bits, sizeof d);
            row.value.emplace<1>(d);
        } else {
            return Shape::Other; // a type this version does not know, or a value of the wrong kind
        }
        row.type = static_cast<int>(type);
        out.rows.push_back(std::move(row));
        return Shape::Row;
    }

    // One b-tree page; false when it is not one.
    bool BtreePage(std::size_t number) {
        const unsigned char* page = Page(number);
        const std::size_t at = number == 1 ? 100 : 0;
        const unsigned char type = page[at];
        if (type != 0x02 && type != 0x05 && type != 0x0A && type != 0x0D) return false;
        const bool leaf = type == 0x0A || type == 0x0D;
        const std::size_t headerEnd = at + (leaf ? 8 : 12);
        const std::size_t cells = Be16(page + at + 3);
        const std::size_t seen = std::min(usable, known[number - 1]); // past it: cut off
        if (headerEnd + 2 * cells > seen) return false;
        if (type == 0x05) return true; // a rowid table's inner page holds no rows
        const bool index = type != 0x0D;
        // How much of a payload stays on the page (the rest goes to overflow pages).
        const std::size_t maxLocal = index ? (usable - 12) * 64 / 255 - 23 : usable - 35;
        const std::size_t minLocal = (usable - 12) * 32 / 255 - 23;
        std::size_t rowsHere = 0, cutOff = 0;
        for (std::size_t i = 0; i < cells; ++i) {
            std::size_t offset = Be16(page + headerEnd + 2 * i);
            if (offset < headerEnd || offset >= usable) continue;
            if (offset >= seen) {
                ++cutOff;
                continue;
            }
            const unsigned char* cell = page + offset;
            const unsigned char* end = page + seen;
            if (type == 0x02) cell += 4; // the child page
            if (cell >= end) continue;
            auto total = Varint(cell, end);
            if (!total) continue;
            if (type == 0x0D && !Varint(cell, end)) continue; // the rowid
            std::size_t local = *total;
            if (*total > maxLocal) {
                std::size_t k = minLocal + (*total - minLocal) % (usable - 4);
                local = k <= maxLocal ? k : minLocal;
            }
            const bool spills = local < *total;
            if (static_cast<std::size_t>(end - cell) < local + (spills ? 4 : 0)) {
                // Its end is past the cut: a settings row when its start says so.
                std::string_view start(reinterpret_cast<const char*>(cell),
                                       static_cast<std::size_t>(end - cell));
                if (seen < usable && Record(start, false) == Shape::Cut) {
                    ++out.rowsCut;
                    ++rowsHere;
                }
                continue;
            }
            std::optional<std::string> payload = Payload(cell, local, *total);
            Shape shape = payload
                              ? Record(*payload, true)
                              : Record(std::string_view(reinterpret_cast<const char*>(cell), local), false);
            if (shape == Shape::Cut) ++out.rowsCut;
            if (shape != Shape::Other) ++rowsHere;
        }
        if (rowsHere) ++out.pagesWithRows;
        // Cells wholly past the cut, counted as rows at the rate of the rest of the page.
        if (cutOff && rowsHere) out.rowsCut += cutOff * rowsHere / (cells - cutOff);
        return true;
    }

    void Walk() {
        used.assign(pages, false);
        known.resize(pages, 0);
        MarkFreelist();
        std::vector<bool> btree(pages, false);
        for (std::size_t n = 1; n <= pages; ++n)
            if (!used[n - 1] && known[n - 1] > (n == 1 ? 100u : 0u)) btree[n - 1] = BtreePage(n);
        // The first page holds the schema, not settings: losing it loses no value.
        std::size_t unread = 0;
        for (std::size_t n = 2; n <= pages; ++n)
            if (!used[n - 1] && !btree[n - 1]) ++unread;
        out.pagesUnread = unread > overflowMissing ? unread - overflowMissing : 0;
    }
};

PageSalvage::Result ReadAs(std::string_view file, std::string_view wal, std::size_t pageSize) {
    PageSalvage::Result out;
    out.pageSize = pageSize;
    std::size_t filePages = std::min(file.size(), MaxImage) / pageSize + (file.size() % pageSize ? 1 : 0);
    out.image.assign(file.substr(0, std::min(file.size(), MaxImage)));
    out.image.resize(filePages * pageSize, '\0');
    std::vector<std::size_t> known(filePages, pageSize);
    if (filePages && file.size() % pageSize) known.back() = file.size() % pageSize;
    // A size far past what the file and its log hold is not believed: a cut file keeps most of itself.
    const std::size_t limit = std::min(MaxImage, 4 * (file.size() + wal.size()) + (std::size_t{64} << 10));
    std::optional<std::size_t> committed = ApplyWal(out.image, wal, pageSize, limit, known);

    std::size_t declared = out.image.size() / pageSize;
    if (committed) {
        declared = *committed;
        out.sizeDeclared = true;
    } else if (HasHeader(out.image)) {
        auto h = reinterpret_cast<const unsigned char*>(out.image.data());
        std::size_t inHeader = Be32(h + 28);
        if (inHeader != 0 && Be32(h + 24) == Be32(h + 92)) {
            if (inHeader * pageSize <= limit) {
                declared = inHeader;
                out.sizeDeclared = true;
            } else {
                out.fileCut = true; // most of it gone, or the header is wrong: what went is not known
            }
        }
    }
    if (declared == 0) declared = 1;
    out.image.resize(declared * pageSize, '\0');

    std::size_t reserved = 0;
    if (HasHeader(out.image)) {
        auto h = reinterpret_cast<unsigned char*>(out.image.data());
        reserved = h[20];
        // Read from memory as a file of its own: no log to look for, and writable.
        h[18] = h[19] = 1;
    }
    if (pageSize - reserved < 480) reserved = 0;
    out.fileCut = out.fileCut || (!out.sizeDeclared && file.size() % pageSize != 0);
    Walker walker{out.image, pageSize, pageSize - reserved, declared, {}, std::move(known), out};
    walker.Walk();
    return out;
}

} // namespace

PageSalvage::Result PageSalvage::Read(std::string_view file, std::string_view wal) {
    std::vector<std::size_t> sizes;
    if (HasHeader(file))
        sizes.push_back(PageSizeAt(reinterpret_cast<const unsigned char*>(file.data()) + 16));
    if (std::size_t fromWal = WalPageSize(wal)) sizes.push_back(fromWal);
    sizes.erase(std::remove(sizes.begin(), sizes.end(), 0u), sizes.end());
    if (sizes.size() == 2 && sizes[0] == sizes[1]) sizes.pop_back();
    if (sizes.empty()) sizes = {4096, 1024, 512, 2048, 8192, 16384, 32768, 65536}; // the first page is gone
    std::optional<Result> best;
    for (std::size_t size : sizes) {
        Result r = ReadAs(file, wal, size);
        if (!best || r.rows.size() > best->rows.size()) best = std::move(r);
    }
    return std::move(*best);
}

PageSalvage::Lost PageSalvage::LostValues(const Result& r) {
    Lost lost;
    lost.count = r.rowsCut;
    // Cut short with nothing to say how long it was: pages past its end may be missing too.
    if (r.fileCut) lost.known = false;
    if (r.pagesUnread == 0) return lost;
    if (r.pagesWithRows == 0) {
        lost.known = false;
        return lost;
    }
    double perPage = static_cast<double>(r.rows.size() + r.rowsCut) / static_cast<double>(r.pagesWithRows);
    lost.count += static_cast<std::size_t>(std::lround(perPage * static_cast<double>(r.pagesUnread)));
    lost.estimated = true;
    return lost;
    return lost;
}

} // namespace engine
