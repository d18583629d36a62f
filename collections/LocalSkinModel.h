#pragma once
#include "platform/records/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One of the user's own skins: its number (also the preview's file name), its picture (a copy kept
// in the data folder; older records may still name the picked file until the start-up copies it
// in), the square preview in the data folder, and the name typed for it. `armModel` is the
// arms the preview draws it with: "classic" or "slim"; without it (older records, and "auto") the
// arms detected from the picture.
struct LocalSkinModel {
    int32_t ID = 0;
    std::string pathToSkin;
    std::string pathToPreview;
    std::string name;
    std::optional<std::string> armModel;
};
SKINSHELF_RECORD(LocalSkinModel, ID, pathToSkin, pathToPreview, name, armModel)

// The collection, in the order of adding; stored as JSON under "LocalSkinBase".
struct LocalSkinsBase {
    std::vector<LocalSkinModel> LocalSkins;
};
SKINSHELF_RECORD(LocalSkinsBase, LocalSkins)

inline constexpr const char* kLocalSkinsKey = "LocalSkinBase";
