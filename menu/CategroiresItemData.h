#pragma once
#include "catalogue/Skin.h"

#include <string>
#include <utility>

// One row of the category carousel: the banner, or a category with its skins (shared with the
// catalogue, never copied).
class CategroiresItemData {
public:
    CategroiresItemData(std::string tittle, SkinArray skins, bool isbanner)
        : _tittle(std::move(tittle)), _skins(std::move(skins)), _isBanner(isbanner) {}

    bool IsBanner() const { return _isBanner; }
    const std::string& Tittle() const { return _tittle; }
    // Empty (null) for the banner.
    const SkinArray& Skins() const { return _skins; }

private:
    std::string _tittle;
    SkinArray _skins;
    bool _isBanner;
};
