#pragma once
#include "platform/records/Record.h"

#include <string>

// One localised text of the "strings" table.
struct LocalizationUnitModel {
    std::string key;
    std::string valueRU;
    std::string valueEn;
};
SKINSHELF_RECORD(LocalizationUnitModel, key, valueRU, valueEn)
