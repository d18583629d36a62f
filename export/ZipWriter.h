#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A zip archive built in memory, its entries stored as they are (no compression): the pictures in
// a skin pack are compressed already and the texts are small. Names are UTF-8 (flag bit 11).
class ZipWriter {
public:
    // Throws std::invalid_argument for an empty name, one past 65535 bytes, or an archive that would
    // need the 64-bit zip form (over 4 GiB or 65535 entries).
    void Add(const std::string& name, std::span<const uint8_t> bytes);
    // The whole archive: the entries, the central directory and its end record.
    std::vector<uint8_t> Finish() const;

    static uint32_t Crc32(std::span<const uint8_t> bytes);

private:
    struct Entry {
        std::string name;
        uint32_t crc = 0;
        uint32_t size = 0;
        uint32_t offset = 0;
    };
    std::vector<Entry> _entries;
    std::vector<uint8_t> _body;
};
