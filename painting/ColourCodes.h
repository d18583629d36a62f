#pragma once
#include "platform/engine/Math.h"

#include <optional>
#include <string>
#include <string_view>

// Colour notations of the editor: "#RRGGBB" codes and hue, saturation, value.

// "#RRGGBB" (upper case) of an opaque colour; alpha is not written.
std::string HexColour(engine::Color32 c);
// Reads "#RRGGBB" or "RRGGBB", either case, blanks around it ignored (a pasted code often has
// them); the colour is opaque. None for anything else.
std::optional<engine::Color32> ParseHexColour(std::string_view text);

struct Hsv {
    float h = 0; // degrees, 0 up to 360
    float s = 0; // 0..1
    float v = 0; // 0..1
};
engine::Color32 HsvToColour(Hsv hsv);
Hsv ColourToHsv(engine::Color32 c);
