/*
 * Builds the bytes of a zip archive in memory. Add appends a local header, the name and the data
 * to `_body` and notes an Entry with checksum, size and offset; Finish copies `_body`, writes one
 * directory record per Entry and closes with the end record. Numbers go through Put16 and Put32,
 * so they come out little-endian on any machine.
 */
#include "export/ZipWriter.h"

#include <array>
#include <limits>
#include <stdexcept>

namespace {

constexpr uint16_t kVersion = 20; // 2.0: stored entries and folders
constexpr uint16_t kUtf8Names = 1 << 11;
// 1 January 2020, 00:00, in MS-DOS form: a fixed time keeps two exports of one pack byte-equal.
constexpr uint16_t kDosTime = 0;
// The year counts from 1980 above bit 9, then month and day: 40 << 9 | 1 << 5 | 1 is 0x5021.
constexpr uint16_t kDosDate = ((2020 - 1980) << 9) | (1 << 5) | 1;

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

} // namespace

// Each byte picks a table row through the low 8 bits of the running value. Both inversions belong
// to the CRC-32 that zip uses; an empty span gives 0.
uint32_t ZipWriter::Crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = MakeCrcTable();
    uint32_t c = 0xFFFFFFFFu;
    for (uint8_t b : bytes)
        c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void ZipWriter::Add(const std::string& name, std::span<const uint8_t> bytes) {
    constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
    if (name.empty() || name.size() > 0xFFFF)
        throw std::invalid_argument("a zip entry needs a name of 1 to 65535 bytes");
    if (_entries.size() >= 0xFFFF) throw std::invalid_argument("too many entries for a zip archive");
    if (_body.size() + 30 + name.size() + bytes.size() > kMax)
        throw std::invalid_argument("the archive would be larger than 4 GiB");

    // The offset is taken before the header goes in, since the directory must point at the
    // signature. With a 5-byte name and 10 bytes of data the first entry sits at 0 and the next at
    // 30 + 5 + 10 = 45.
    Entry e{name, Crc32(bytes), uint32_t(bytes.size()), uint32_t(_body.size())};
    Put32(_body, 0x04034b50);
    Put16(_body, kVersion);
    Put16(_body, kUtf8Names);
    Put16(_body, 0); // stored
    Put16(_body, kDosTime);
    Put16(_body, kDosDate);
    Put32(_body, e.crc);
    Put32(_body, e.size);
    Put32(_body, e.size);
    Put16(_body, uint32_t(name.size()));
    Put16(_body, 0); // no extra field
    _body.insert(_body.end(), name.begin(), name.end());
    _body.insert(_body.end(), bytes.begin(), bytes.end());
    _entries.push_back(std::move(e));
}

// Works on a copy of `_body`, so entries can still be added afterwards and a later call includes
// them.
std::vector<uint8_t> ZipWriter::Finish() const {
    std::vector<uint8_t> out = _body;
    const uint32_t directoryOffset = uint32_t(out.size());
    for (const Entry& e : _entries) {
        Put32(out, 0x02014b50);
        Put16(out, (3 << 8) | kVersion); // made by: Unix
        Put16(out, kVersion);
        Put16(out, kUtf8Names);
        Put16(out, 0);
        Put16(out, kDosTime);
        Put16(out, kDosDate);
        Put32(out, e.crc);
        Put32(out, e.size);
        Put32(out, e.size);
        Put16(out, uint32_t(e.name.size()));
        Put16(out, 0);           // extra
        Put16(out, 0);           // comment
        Put16(out, 0);           // disk
        Put16(out, 0);           // internal attributes
        // The mode sits in the upper 16 bits because the maker byte above says Unix.
        Put32(out, 0644u << 16); // rw-r--r--
        Put32(out, e.offset);
        out.insert(out.end(), e.name.begin(), e.name.end());
    }
    const uint32_t directorySize = uint32_t(out.size()) - directoryOffset;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, uint32_t(_entries.size()));
    Put16(out, uint32_t(_entries.size()));
    Put32(out, directorySize);
    Put32(out, directoryOffset);
    Put16(out, 0); // no comment
    return out;
}
