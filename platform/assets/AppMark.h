#pragma once
// The app's mark (a green disc with a player figure) for icons, the boot screen and the menu.
#include "platform/engine/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

// The app's mark, drawn once here for every place that shows it: a green disc with a light figure
// of a player. The menu header and the boot screen build it from the interface's icons (which
// take their disc and figure from here), the window and the desktop show it as the app's icon.
struct AppMark {
    static constexpr uint32_t kDiscRgb = 0x5DBB63;
    static constexpr uint32_t kFigureRgb = 0xF4F3FA;
    // The figure's square sits this share of the disc's square in from each side.
    static constexpr float kFigureInset = 0.2f;

    // Signed distances in units of the shape's square (0..1, y up), negative inside.
    static float DiscDistance(Vector2 p);
    static float FigureDistance(Vector2 p);

    // The mark as an icon: RGBA, straight alpha, top row first, `size` x `size`.
    static std::vector<uint8_t> DrawIcon(int size);
};

} // namespace engine
