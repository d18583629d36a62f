#pragma once
#include "catalogue/Skin.h"

#include <string>
#include <utility>

// One row of the category carousel: the banner, or a category with its skins (shared with the
// catalogue, never copied). The title keys the row; the Russian one is only shown.
class CategroiresItemData {
public:
    CategroiresItemData(std::string tittle, SkinArray skins, bool isbanner, std::string titleRu = {})
        : _tittle(std::move(tittle)), _titleRu(std::move(titleRu)), _skins(std::move(skins)),
          _isBanner(isbanner) {}

    bool IsBanner() const { return _isBanner; }
    const std::string& Tittle() const { return _tittle; }
    const std::string& TitleRu() const { return _titleRu; }
    // Empty (null) for the banner.
    const SkinArray& Skins() const { return _skins; }

private:
    std::string _tittle;
    std::string _titleRu;
    SkinArray _skins;
    bool _isBanner;
};
