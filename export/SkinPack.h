#pragma once
#include "platform/records/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One skin of a pack: its names (English, Russian), the picture as a PNG file's bytes (written
// into the pack as they are) and whether the game should draw it with slim arms.
struct PackSkin {
    std::string name;
    std::string nameRu;
    std::vector<uint8_t> png;
    bool slim = false;
};

// What keeps a pack the same pack for the game across exports: its two UUIDs and the revision,
// the last number of its version [1, 0, revision]. Stored in the settings under "SkinPacks", one
// entry per pack folder name.
struct PackIdentity {
    std::string folder;
    std::string header;
    std::string module;
    int32_t revision = 0;
};
SKINSHELF_RECORD(PackIdentity, folder, header, module, revision)

// What a manifest.json says about the pack's identity.
struct PackManifestHeader {
    std::string uuid;
    std::vector<int32_t> version;
};
SKINSHELF_RECORD(PackManifestHeader, uuid, version)
struct PackManifestModule {
    std::string uuid;
};
SKINSHELF_RECORD(PackManifestModule, uuid)
struct PackManifest {
    PackManifestHeader header;
    std::vector<PackManifestModule> modules;
};
SKINSHELF_RECORD(PackManifest, header, modules)

struct PackIdentities {
    std::vector<PackIdentity> Packs;
};
SKINSHELF_RECORD(PackIdentities, Packs)

// A skin pack as the game reads it: manifest.json, skins.json, texts/en_US.lang, texts/ru_RU.lang
// and one PNG per skin. Texture files and language keys are numbered, so no skin name ever has
// to be a file name; only the pack's folder is named after the pack.
class SkinPack {
public:
    static constexpr const char* kIdentitiesKey = "SkinPacks";
    static constexpr const char* kGeometry = "geometry.humanoid.custom";
    static constexpr const char* kSlimGeometry = "geometry.humanoid.customSlim";

    struct File {
        std::string path; // inside the pack, '/' between folders
        std::vector<uint8_t> bytes;
    };

    // The name as shown: control characters (NUL, line breaks) become spaces, runs of spaces one,
    // ends trimmed; "" stays "".
    static std::string CleanName(std::string_view name);
    // A safe folder and file name for the pack: CleanName, then '/' and '\' become '-', no ".."
    // and no leading '.', at most 80 bytes (whole UTF-8 characters); "Skin pack" when nothing is
    // left.
    static std::string FolderName(std::string_view name);

    // A random version-4 UUID in its usual text form.
    static std::string NewUuid();

    // The identity for the next export of the pack in `folder`: the stored one with its revision
    // raised, else `found` (read from a pack already there) with its revision raised, else a new
    // one (revision 0); stored at once, so a second export updates the first.
    static PackIdentity NextIdentity(const std::string& folder,
                                     const std::optional<PackIdentity>& found = {});
    // The identity in a pack's manifest.json text; none when it holds no two UUIDs.
    static std::optional<PackIdentity> ReadManifest(std::string_view text, const std::string& folder);

    // The files of the pack named `name` (shown as it is; CleanName applied).
    static std::vector<File> Files(std::string_view name, const std::vector<PackSkin>& skins,
                                   const PackIdentity& identity);
    // The same as a .mcpack (a zip of those files).
    static std::vector<uint8_t> Mcpack(const std::vector<File>& files);
};
