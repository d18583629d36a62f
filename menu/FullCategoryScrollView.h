#pragma once
#include "menu/FullCategroiresItemData.h"
#include "menu/MenuScrollView.h"

// The grid panel's list: rows of up to three skins (FullCategoryCell).
class FullCategoryScrollView : public MenuScrollView<FullCategroiresItemData> {
    SKINSHELF_COMPONENT(FullCategoryScrollView)
};
