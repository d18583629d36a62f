#pragma once
#include <cstdint>
#include <functional>

// Shared by a menu list and its cells.
class CategroiresContext {
public:
    int32_t SelectedIndex = -1;
    // Kept for the list's owner; no row calls it.
    std::function<void(int)> OnCellClicked;
};
