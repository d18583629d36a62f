#pragma once
#include "export/PackSkins.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Why a pack was not written: `key` names the text shown to the user ("PackNothing",
// "PackNoPermission", "PackNoGame", "PackWriteFailed"), `detail` fills its "{detail}" (a folder,
// the system's reason), `what()` is the English line with the cause.
class PackError : public std::runtime_error {
public:
    PackError(std::string textKey, const std::string& message, std::string filling = "")
        : std::runtime_error(message), key(std::move(textKey)), detail(std::move(filling)) {}
    std::string key;
    std::string detail;
};

// What a written pack holds and where it went.
struct PackOutcome {
    std::size_t count = 0;
    std::string name;   // as shown in the game
    std::string folder; // the pack's folder name (mended)
    std::string path;   // the .mcpack file, or the installed folder
    bool installed = false;
    int32_t revision = 0;
    std::vector<std::string> leftOut; // skins that could not go in, with the reason
};

// Writes a pack of gathered skins: as a .mcpack file anywhere, or installed into the game's
// "games/com.mojang/skin_packs/<pack>/" on the storage volume the export uses, with the export's
// permission rule (the storage write permission). A pack of the same folder name is updated in
// place: same UUIDs, version raised.
class PackExport {
public:
    static constexpr const char* kPacksFolder = "/games/com.mojang/skin_packs";

    static PackOutcome SaveMcpack(const std::string& file, std::string_view name, PackGathering gathered);
    static PackOutcome Install(std::string_view name, PackGathering gathered);

    // The storage volume root the export writes to (a removable card first); throws PackError.
    static std::string StorageRoot();

    // "12 skins in the pack "My skins" — installed for the game", in the display language.
    static std::string Report(const PackOutcome& outcome);
    // The failure's text in the display language, its cause after it.
    static std::string Report(const PackError& error);
};
