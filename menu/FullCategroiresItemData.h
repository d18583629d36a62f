#pragma once
#include "catalogue/Skin.h"

#include <cstddef>
#include <span>
#include <utility>

// One row of the category grid: up to three consecutive skins of a category. The row points
// into the category's shared array, so splitting a large category copies no images.
class FullCategroiresItemData {
public:
    // The whole array is the row.
    explicit FullCategroiresItemData(SkinArray skins)
        : _category(std::move(skins)), _first(0), _count(_category ? _category->size() : 0) {}
    // Skins first .. first + count - 1 of the category.
    FullCategroiresItemData(SkinArray category, size_t first, size_t count)
        : _category(std::move(category)), _first(first), _count(count) {}

    std::span<const Skin> Skins() const {
        if (!_category) return {};
        return std::span<const Skin>(*_category).subspan(_first, _count);
    }

private:
    SkinArray _category;
    size_t _first;
    size_t _count;
};
