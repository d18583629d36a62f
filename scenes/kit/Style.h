#pragma once
#include "platform/engine/Math.h"

// One look for every screen: a dark night-sky base, grass-green actions, gold highlights.
// Sizes are canvas units of the 1080 x 1920 reference canvas.
namespace kit::style {

inline engine::Color Rgb(unsigned rgb, float a = 1) {
    auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 255) / 255.0f; };
    return {channel(16), channel(8), channel(0), a};
}

inline const engine::Color Background = Rgb(0x1B1830);
inline const engine::Color Surface = Rgb(0x27233F);
inline const engine::Color SurfaceRaised = Rgb(0x332D52);
inline const engine::Color Accent = Rgb(0x5DBB63);
inline const engine::Color AccentDark = Rgb(0x3E8E45);
inline const engine::Color Gold = Rgb(0xF5B83D);
inline const engine::Color Danger = Rgb(0xE5484D);
inline const engine::Color Text = Rgb(0xF4F3FA);
inline const engine::Color TextMuted = Rgb(0xA7A2C3);
inline const engine::Color Scrim = Rgb(0x000000, 0.6f);
inline const engine::Color Clear = {0, 0, 0, 0};

constexpr float ReferenceWidth = 1080;
constexpr float ReferenceHeight = 1920;
constexpr float Margin = 32;
constexpr float Gap = 24;
constexpr float Radius = 28;
constexpr float HeaderHeight = 160;
// How far one wheel step moves a scroll view, in canvas units.
constexpr float WheelStep = 120;
constexpr float ButtonHeight = 132;
constexpr float IconButton = 128;

constexpr int TitleSize = 64;
constexpr int HeadingSize = 52;
constexpr int BodySize = 40;
constexpr int CaptionSize = 32;

} // namespace kit::style
