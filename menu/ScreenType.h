#pragma once
#include <cstdint>

// The panels of the menu scene; one is shown at a time.
enum class ScreenType : int32_t {
    MySkins = 0,
    AllSkins = 1,
    SideMenu = 2,
    Favorites = 3,
    FAQ = 4,
    AboutApp = 5,
    FullCategory = 6,
    SkingName = 7
};
