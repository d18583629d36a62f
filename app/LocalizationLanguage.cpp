/*
 * Finds a text by a scan from the front; the returned pointer leads into the vector and is valid
 * only while that stays unchanged.
 */
#include "app/LocalizationLanguage.h"

const LocalizationUnitModel* LocalizationLanguage::GetUnit(std::string_view key) const {
    for (const LocalizationUnitModel& unit : localizationUnits)
        if (unit.key == key) return &unit;
    return nullptr;
}
