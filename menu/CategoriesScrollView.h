#pragma once
#include "menu/CategroiresItemData.h"
#include "menu/MenuScrollView.h"

// The menu's main panel: a vertical list whose first row is the banner and every further row a
// catalogue category (CategoryCell).
class CategoriesScrollView : public MenuScrollView<CategroiresItemData> {
    SKINSHELF_COMPONENT(CategoriesScrollView)
};
