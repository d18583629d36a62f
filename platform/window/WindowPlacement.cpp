/*
 * Stores the window's placement as JSON and works out where and at what scale a window opens.
 * Loading checks only that the size is plausible; fitting it to the displays of the moment is a
 * separate step that takes them as plain data. The functions keep no state between calls, and the
 * fitting and scale ones depend on their arguments alone.
 */
#include "platform/window/WindowPlacement.h"

#include "platform/assets/File.h"
#include "platform/engine/Debug.h"
#include "platform/records/JsonUtility.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>

namespace windowing {

std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file) {
    // With an error code exists() does not throw, so a path that can't be examined counts as a
    // missing file and nothing is logged.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    try {
        auto p = engine::JsonUtility::FromJson<WindowPlacement>(engine::File::ReadAllText(file, 4096));
        // The position is not checked here, as FitWindowPlacement copes with one that is off every
        // display.
        if (p.width > 0 && p.height > 0 && p.width <= 65536 && p.height <= 65536) return p;
        engine::Debug::LogWarning("the window size kept in " + file.string() + " is not a size; not used");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning("the window size kept in " + file.string() + " cannot be read (" +
                                  e.what() + "); not used");
    }
    return std::nullopt;
}

void SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    engine::File::WriteAllText(file, engine::JsonUtility::ToJson(placement));
}

// The minimum is applied first and the display's size after it, so on a display smaller than the
// minimum the display wins.
FittedPlacement FitWindowPlacement(const WindowPlacement& saved, const std::vector<ScreenArea>& screens,
                                   int minimumWidth, int minimumHeight) {
    FittedPlacement out{saved, false};
    WindowPlacement& p = out.placement;
    p.width = std::max(p.width, minimumWidth);
    p.height = std::max(p.height, minimumHeight);
    if (screens.empty()) return out;
    // The middle is that of the saved size, before the minimum is applied. It is added up in 64
    // bits because the saved x and y may be any 32-bit value.
    const long long midX = static_cast<long long>(saved.x) + saved.width / 2;
    const long long midY = static_cast<long long>(saved.y) + saved.height / 2;
    const ScreenArea* home = nullptr;
    for (const ScreenArea& s : screens)
        if (midX >= s.x && midX < static_cast<long long>(s.x) + s.width && midY >= s.y &&
            midY < static_cast<long long>(s.y) + s.height) {
            home = &s;
            break;
        }
    const ScreenArea& screen = home ? *home : screens.front();
    p.width = std::min(p.width, std::max(screen.width, 1));
    p.height = std::min(p.height, std::max(screen.height, 1));
    if (!home) {
        out.centred = true;
        p.x = screen.x + (screen.width - p.width) / 2;
        p.y = screen.y + (screen.height - p.height) / 2;
        return out;
    }
    // On a 1920 x 1080 display at 0, 0, a 540 x 960 window saved at y 300 has its middle at 780,
    // so it stays on that display and moves up to y 120.
    p.x = std::clamp(p.x, screen.x, screen.x + screen.width - p.width);
    p.y = std::clamp(p.y, screen.y, screen.y + screen.height - p.height);
    return out;
}

float XftDpiFromResources(std::string_view resources) {
    constexpr std::string_view kKey = "Xft.dpi:";
    for (size_t at = 0; at < resources.size();) {
        size_t end = resources.find('\n', at);
        std::string_view line = resources.substr(at, end == std::string_view::npos ? end : end - at);
        at = end == std::string_view::npos ? resources.size() : end + 1;
        // The key must start the line. A line whose value is unusable is passed over too, and the
        // search goes on below it.
        if (line.substr(0, kKey.size()) != kKey) continue;
        line.remove_prefix(kKey.size());
        // from_chars does not skip leading blanks, so the tab after the colon has to go first.
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        float dpi = 0;
        auto [last, err] = std::from_chars(line.data(), line.data() + line.size(), dpi);
        if (err == std::errc() && dpi > 0 && dpi < 2000) return dpi;
    }
    return 0;
}

// The first source present decides, even when its value is unusable: a GDK_SCALE of "1.5" is no
// whole number, so the scale stays 1 and the DPI values are not consulted.
double DesktopScale(std::optional<double> requested, const char* gdkScale, float xftDpi, float displayDpi) {
    double scale = 1;
    if (requested) {
        scale = *requested;
    } else if (gdkScale && *gdkScale) {
        int value = 0;
        auto [end, err] = std::from_chars(gdkScale, gdkScale + std::strlen(gdkScale), value);
        if (err == std::errc() && *end == '\0' && value > 0) scale = value;
    } else if (xftDpi > 0) {
        // Rounded to the nearest quarter: 144 DPI gives 1.5, and 110 DPI gives 1.146, which
        // becomes 1.25.
        scale = std::round(xftDpi / 96.0 * 4) / 4;
    } else if (displayDpi > 0) {
        scale = std::round(displayDpi / 96.0 * 4) / 4;
    }
    return std::clamp(scale, 1.0, 4.0);
}

} // namespace windowing
