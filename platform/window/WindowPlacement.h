#pragma once
// Where the window was and how big, kept between runs, and where it may open again.
#include "platform/records/Record.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace windowing {

// In window points, the unmaximised size and place (a maximised window comes back maximised
// over the place it had before).
struct WindowPlacement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool maximized = false;
    bool operator==(const WindowPlacement&) const = default;
};
SKINSHELF_RECORD(WindowPlacement, x, y, width, height, maximized)

// The usable part of one display (without panels), in points.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The placement kept in `file`; none when the file is missing or cannot be read as one (a
// damaged file is only a lost window size: it is logged and left to be written over).
std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file);
// Writes it whole (never half a file). Throws FileError.
void SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement);

// Where a window kept at `saved` opens on the displays there are now: at least `minimum` and no
// larger than the display that holds its middle, moved inside that display. When no display
// holds its middle (a monitor went away) it opens centred on the first one: `centred` is set
// and x, y are that display's middle less half the size.
struct FittedPlacement {
    WindowPlacement placement;
    bool centred = false;
};
FittedPlacement FitWindowPlacement(const WindowPlacement& saved, const std::vector<ScreenArea>& screens,
                                   int minimumWidth, int minimumHeight);

// The desktop's scale for a window of points that are pixels (X11): `requested` (--scale) when
// given, else GDK_SCALE (`gdkScale`, empty when unset), else the desktop's font DPI over 96
// (`xftDpi`, 0 when unset), else the display's dots per inch over 96, in quarter steps; between
// 1 and 4.
double DesktopScale(std::optional<double> requested, const char* gdkScale, float xftDpi, float displayDpi);

// Xft.dpi in the X resources (the RESOURCE_MANAGER text, "Xft.dpi:\t144" a line); 0 without one.
float XftDpiFromResources(std::string_view resources);

} // namespace windowing
