#pragma once
// The SDL window with its OpenGL context, events, clipboard and drops.
#include "platform/window/WindowPlacement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Engine;
}
namespace render {
class GlRenderer;
}

namespace windowing {

struct WindowOptions {
    int width = 540; // portrait, in window points; the drawable may have more pixels (HiDPI)
    int height = 960;
    std::string title = "Skinshelf";
    // No window on screen: SDL's offscreen driver (EGL on Mesa's software renderer). Also chosen
    // when there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set) and when
    // SDL_VIDEODRIVER=offscreen. The frame is then exactly width x height.
    bool offscreen = false;
};

// What only a window on a real screen uses.
struct OnScreenOptions {
    // Where the window was last time (the size in WindowOptions is then only the default).
    std::optional<WindowPlacement> placement;
    // Points to pixels (--scale); empty: the desktop's (see DesktopScale).
    std::optional<double> scale;
    // The window's class (X11 WM_CLASS, Wayland app id): the desktop entry's StartupWMClass and
    // file name, so the desktop matches the window to its entry and icon.
    std::string appClass = "io.github.skinshelf.Skinshelf";
};

// The smallest window, in points at scale 1, at which every text of the app stays readable: the
// interface is laid out for 1080 x 1920, so here its smallest captions (32) are 12 pixels high.
inline constexpr int kMinimumWindowWidth = 405;
inline constexpr int kMinimumWindowHeight = 720;

// An SDL2 window with an OpenGL 3.3 core context, and the engine's input from its events.
//
// Offscreen it tries SDL's "offscreen" video driver first and, when that gives no 3.3 core
// context, a hidden X11 window (for example under Xvfb); if neither works it throws a GlError
// that says what to install. SDL_VIDEODRIVER, when set, overrides the driver choice, except that
// an offscreen window is never put on another driver's screen. Only a window on a real screen is
// shrunk to fit it. On Mesa's software renderer the window's size chooses the renderer's thread
// count (LP_NUM_THREADS), unless the environment sets it.
//
// The context stays current for the window's life: make the GlRenderer after the window and
// destroy it before.
class GlWindow {
public:
    explicit GlWindow(const WindowOptions& options = {}, const OnScreenOptions& onScreen = {});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    // Whether a display server is there (DISPLAY or WAYLAND_DISPLAY set).
    static bool DisplayAvailable();
    // A message box of its own (no window needed) telling of an error; returns when it is closed.
    static void ShowErrorMessage(const std::string& title, const std::string& text);
    // Whether SDL_VIDEODRIVER asks for SDL's offscreen driver.
    static bool OffscreenDriverChosen();

    bool Offscreen() const;
    const std::string& VideoDriver() const;
    int DrawableWidth() const;
    int DrawableHeight() const;

    // Reads the window's events into the engine's input. Closing the window asks the application
    // to quit; a file dropped on it goes to onFileDropped. True when there was any event.
    bool PumpEvents(engine::Engine& engine);
    // Sleeps until an event arrives or `seconds` have passed (infinity: until an event).
    void WaitForEvent(double seconds);
    // Ends a WaitForEvent now or the next one at once; safe to call from any thread.
    static void Wake();
    // The engine's screen is the drawable, in pixels; the renderer, when given, draws its frames
    // straight into the window while that holds.
    void SyncScreenSize(engine::Engine& engine, render::GlRenderer* renderer = nullptr);
    // Shows the renderer's last frame.
    void Present(render::GlRenderer& renderer);
    // Sleeps so that frames come at most `targetFrameRate` a second (60 when it is not positive);
    // vsync, where the display gives it, paces as well.
    void PaceFrame(int targetFrameRate);

    // Puts text on the system clipboard; false when there is none.
    static bool SetClipboardText(const std::string& text);
    // The clipboard's text, empty when it holds none.
    static std::string ClipboardText();
    // The primary selection (what was last selected, pasted with a middle click).
    static bool SetPrimarySelectionText(const std::string& text);
    static std::string PrimarySelectionText();
    // Follows the screen's sleep setting: never sleeping keeps the screen saver off.
    void ApplySleepTimeout(int sleepTimeout);

    // The unmaximised place and size, and whether it is maximised now (for the next run).
    WindowPlacement Placement() const;
    // Points to pixels as the desktop asks for (1 offscreen).
    double Scale() const;
    // The window as the desktop portal names a parent: "x11:<xid in hex>" on X11, "" elsewhere.
    std::string ParentWindowId() const;
    // F11: the whole screen, or back.
    void ToggleFullscreen();

    // Ends a WaitForEvent from any thread (the window's own events are not touched).
    static void WakeUp();
    // Brings the window to the front, restored if it was minimised.
    void Raise();

    std::function<void(const std::string& path)> onFileDropped;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace windowing
