#pragma once
#include "app/LocalizationUnitModel.h"
#include "platform/records/Record.h"

#include <string_view>
#include <vector>

// The whole "strings" table, in document order.
struct LocalizationLanguage {
    std::vector<LocalizationUnitModel> localizationUnits;

    // The first unit whose key is exactly `key`, or nullptr. Keys may repeat; the earliest counts.
    const LocalizationUnitModel* GetUnit(std::string_view key) const;
};
SKINSHELF_RECORD(LocalizationLanguage, localizationUnits)
