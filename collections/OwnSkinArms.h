#pragma once
#include "collections/LocalSkinModel.h"

#include <cstdint>
#include <optional>
#include <string>

// The arm model kept with an own skin's record ("armModel"), for the preview of the own skin that
// was opened last. Records are found by their ID; of two records that share one (the number is
// drawn at random), the first is meant.
class OwnSkinArms {
public:
    enum class Choice { Auto, Classic, Slim };

    // The own skin that the my-skins screen opens in the preview.
    static void SetOpened(int32_t id);
    // Nothing stored is on display (a new skin).
    static void ClearOpened();

    // The stored record of the opened own skin; none when there is none (or it was deleted).
    static std::optional<LocalSkinModel> Opened();
    // Stores the choice in the opened skin's record: the collection stored now is read, changed
    // and written back whole, so records added or deleted meanwhile stay as they are. False when
    // the record is gone.
    static bool Store(Choice choice);

    static Choice Parse(const std::string& armModel);
    static const char* Name(Choice choice);
};
