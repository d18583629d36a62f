/*
 * Converts 8-bit colours to and from hex text and hue, saturation and value. The functions share
 * no state; alpha is ignored on the way in and set to 255 on the way out.
 */
#include "painting/ColourCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string HexColour(engine::Color32 c) {
    // Room for '#', six digits and the terminating zero.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::optional<engine::Color32> ParseHexColour(std::string_view text) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // The '#' goes after the blanks, so blanks between it and the digits remain and fail the
    // length check.
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    unsigned value = 0;
    for (char ch : text) {
        int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                    : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                    : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                             : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + unsigned(digit);
    }
    // The casts keep the low eight bits: FF8000 gives 0xFF, then 0xFF80 cut to 0x80, then 0x00.
    return engine::Color32{uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value), 255};
}

engine::Color32 HsvToColour(Hsv hsv) {
    float h = std::fmod(hsv.h, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 here.
    if (h < 0) h += 360;
    float s = std::clamp(hsv.s, 0.0f, 1.0f), v = std::clamp(hsv.v, 0.0f, 1.0f);
    // Hue 30 at full saturation and value gives c = 1, x = 0.5 and m = 0, hence 255, 128, 0.
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // A tiny negative hue plus 360 can round to exactly 360; the remainder brings that sector 6
    // back to 0.
    switch (int(h / 60) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    auto byte = [m](float f) { return uint8_t(std::lround((f + m) * 255)); };
    return {byte(r), byte(g), byte(b), 255};
}

Hsv ColourToHsv(engine::Color32 c) {
    float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
    float hi = std::max({r, g, b}), lo = std::min({r, g, b}), d = hi - lo;
    Hsv out{0, hi > 0 ? d / hi : 0, hi};
    if (d > 0) {
        if (hi == r)
            out.h = 60 * std::fmod((g - b) / d, 6.0f);
        else if (hi == g)
            out.h = 60 * ((b - r) / d + 2);
        else
            out.h = 60 * ((r - g) / d + 4);
        // Hues between magenta and red come out negative: 255, 0, 255 gives -60, which becomes
        // 300.
        if (out.h < 0) out.h += 360;
    }
    return out;
}
