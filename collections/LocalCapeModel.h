#pragma once
#include "platform/records/Record.h"

#include <cstdint>
#include <string>
#include <vector>

// One of the user's own capes: its number, its picture (a copy kept in the data folder's "capes"
// folder) and the name it is listed under.
struct LocalCapeModel {
    int32_t ID = 0;
    std::string pathToCape;
    std::string name;
};
SKINSHELF_RECORD(LocalCapeModel, ID, pathToCape, name)

// The own capes, in the order of adding; stored as JSON under "LocalCapeBase".
struct LocalCapesBase {
    std::vector<LocalCapeModel> LocalCapes;
};
SKINSHELF_RECORD(LocalCapesBase, LocalCapes)

inline constexpr const char* kLocalCapesKey = "LocalCapeBase";

// The cape a skin is shown with: `skin` names the skin ("own:<ID>" or "skin:<catalogue id>"),
// `cape` the cape ("own:<ID>" or "shipped:<name>"), `elytra` whether it is worn as elytra.
struct SkinCapeModel {
    std::string skin;
    std::string cape;
    bool elytra = false;
};
SKINSHELF_RECORD(SkinCapeModel, skin, cape, elytra)

// Stored as JSON under "SkinCapes"; a skin not listed wears no cape.
struct SkinCapesBase {
    std::vector<SkinCapeModel> SkinCapes;
};
SKINSHELF_RECORD(SkinCapesBase, SkinCapes)

inline constexpr const char* kSkinCapesKey = "SkinCapes";
