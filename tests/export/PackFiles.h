/*
 * Unpacks a skin pack and loads its manifest, skin list and two language files into one Pack that
 * tests can inspect. Unzip extracts the archive and hands the folder to ReadFolder, which can also
 * be used alone on a pack that is already unpacked. Other helpers make skin pictures to put into a
 * pack, decode pictures to pixels for comparison, and check the form of an id.
 */
#pragma once
// Reading a written skin pack back the way the game would: unzipped by Python's zipfile (which
// also checks every entry's CRC), its JSON read by the records' reader.
#include "platform/assets/ImageCodec.h"
#include "platform/records/JsonUtility.h"
#include "tests/support/TestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace packtest {

// The records down to SkinList mirror manifest.json and skins.json, so their fields are spelled
// like the JSON keys.
struct Header {
    std::string name;
    std::string uuid;
    std::vector<int32_t> version;
};
SKINSHELF_RECORD(Header, name, uuid, version)
struct Module {
    std::string type;
    std::string uuid;
    std::vector<int32_t> version;
};
SKINSHELF_RECORD(Module, type, uuid, version)
struct Manifest {
    int32_t format_version = 0;
    Header header;
    std::vector<Module> modules;
};
SKINSHELF_RECORD(Manifest, format_version, header, modules)
struct SkinEntry {
    std::string localization_name;
    std::string geometry;
    std::string texture;
    std::string type;
};
SKINSHELF_RECORD(SkinEntry, localization_name, geometry, texture, type)
struct SkinList {
    std::vector<SkinEntry> skins;
    std::string serialize_name;
    std::string localization_name;
};
SKINSHELF_RECORD(SkinList, skins, serialize_name, localization_name)

struct Pack {
    // Read resolves names against this folder, so the files must stay on disk while the Pack is in
    // use.
    std::filesystem::path dir;
    Manifest manifest;
    SkinList skins;
    std::map<std::string, std::string> en, ru; // lang key -> text

    std::string Read(const std::string& file) const { return testsupport::ReadFile(dir / file); }
};

// Splits at the first '=' only: "a=b=c" gives key "a" and text "b=c". Lines without '=' are
// skipped, a repeated key keeps its last text, and a last line without a newline still counts.
inline std::map<std::string, std::string> ReadLang(const std::string& text) {
    std::map<std::string, std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (auto eq = line.find('='); eq != std::string::npos)
            lines[line.substr(0, eq)] = line.substr(eq + 1);
        at = end + 1;
    }
    return lines;
}

inline Pack ReadFolder(const std::filesystem::path& dir) {
    Pack p;
    // Set first, because the reads below go through it.
    p.dir = dir;
    p.manifest = engine::JsonUtility::FromJson<Manifest>(p.Read("manifest.json"));
    p.skins = engine::JsonUtility::FromJson<SkinList>(p.Read("skins.json"));
    p.en = ReadLang(p.Read("texts/en_US.lang"));
    p.ru = ReadLang(p.Read("texts/ru_RU.lang"));
    return p;
}

// Empty `dir` when the archive is not a valid zip.
inline Pack Unzip(const std::filesystem::path& mcpack, const std::filesystem::path& dir) {
    // Clears what an earlier run left, so a file missing from the archive cannot seem to be there.
    std::filesystem::remove_all(dir);
    // testzip returns the name of the first damaged entry, or None. A damaged entry exits with 1
    // before anything is extracted, and a file that is no zip raises an error, which also gives a
    // non-zero status.
    std::string command = "python3 -c 'import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                          "bad = z.testzip()\nsys.exit(1) if bad else z.extractall(sys.argv[2])' '" +
                          mcpack.string() + "' '" + dir.string() + "'";
    if (std::system(command.c_str()) != 0) return {};
    return ReadFolder(dir);
}

inline std::vector<uint8_t> Pixels(const std::string& pngBytes) {
    std::vector<uint8_t> bytes(pngBytes.begin(), pngBytes.end());
    // Decodes to four channels, the same layout SkinPng fills.
    return engine::ImageCodec::Decode(bytes, 4, 1 << 20).pixels;
}

// A skin picture with a pattern of its own (`seed`); slim ones have the right arm's fourth column
// transparent, as a slim skin's picture has.
inline std::vector<uint8_t> SkinPng(int size, bool slim, int seed) {
    // The cast makes the product size_t from the first factor on, so it is not computed in int.
    std::vector<uint8_t> px(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            uint8_t* p = &px[(size_t(y) * size + x) * 4];
            // Values wrap at 256: with seed 2, y 63 gives 315 + 14 = 329, stored as 73. Blue
            // depends on the seed alone, and as 31 is odd, seeds 0 to 255 all give different
            // blues.
            p[0] = uint8_t(x * 3 + seed);
            p[1] = uint8_t(y * 5 + seed * 7);
            p[2] = uint8_t(seed * 31);
            p[3] = 255;
        }
    if (slim) {
        // Coordinates are for a 64-pixel skin and scale with the size: at 128, s is 2 and x runs
        // from 108 to 111. Here y counts from the top while px starts with the bottom row, so at
        // size 64 y 20 lands in row 43.
        int s = size / 64;
        for (int y = 20 * s; y < 32 * s; ++y)
            for (int x = 54 * s; x < 56 * s; ++x)
                px[(size_t(size - 1 - y) * size + x) * 4 + 3] = 0;
    }
    return engine::ImageCodec::EncodePng(px.data(), size, size, 4);
}

inline bool IsUuid4(const std::string& u) {
    // The length is tested first, which keeps the fixed positions in range. Position 14 holds the
    // version digit and 19 the variant, accepted in lower case only.
    if (u.size() != 36 || u[8] != '-' || u[13] != '-' || u[18] != '-' || u[23] != '-') return false;
    return u[14] == '4' && std::string("89ab").find(u[19]) != std::string::npos;
}

} // namespace packtest
