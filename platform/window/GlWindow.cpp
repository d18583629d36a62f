#include "platform/window/GlWindow.h"

#include "platform/assets/AppMark.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/GlError.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/window/WindowInput.h"

#include <SDL.h>
#include <SDL_syswm.h>
#ifdef SKINSHELF_HAS_X11
#include <X11/Xlib.h>
#endif
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

namespace windowing {

namespace {

// A variable that is present but empty counts as not set.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Mesa's software rasteriser (llvmpipe) starts a thread for each core by default; a portrait
// window of half a megapixel is drawn with less CPU by two of them than by fifteen (0.45 core
// against 0.63-0.72 for the animating preview), since threads mostly wait on each other. The
// count follows the window's pixels, within the cores this process may run on. It is read when
// the driver starts, so it is chosen before the context is made, and taken back after it so child
// programs do not inherit it; a count the user set is left alone. Other drivers ignore it.
class SoftwareThreads {
public:
    SoftwareThreads(int width, int height) {
        if (Set("LP_NUM_THREADS")) return;
        int cores = static_cast<int>(std::thread::hardware_concurrency());
        cpu_set_t set;
        if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = CPU_COUNT(&set);
        const double pixels = static_cast<double>(std::max(1, width)) * std::max(1, height);
        int threads = std::clamp(static_cast<int>(std::lround(pixels / 260000.0)), 2, 8);
        threads = std::max(1, std::min(threads, cores));
        _set = setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0) == 0;
    }
    ~SoftwareThreads() {
        if (_set) unsetenv("LP_NUM_THREADS");
    }
    SoftwareThreads(const SoftwareThreads&) = delete;
    SoftwareThreads& operator=(const SoftwareThreads&) = delete;

private:
    bool _set = false;
};

struct Attempt {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;
    WindowPlacement asked; // the size and place asked for (the place is 0, 0 when centred)
};

// Xft.dpi from the X server's resources, where the desktop keeps its font scale (0: none).
float XftDpi(const char* driver) {
#ifdef SKINSHELF_HAS_X11
    if (!driver || std::string(driver) != "x11") return 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    const char* resources = XResourceManagerString(display);
    float dpi = resources ? XftDpiFromResources(resources) : 0;
    XCloseDisplay(display);
    return dpi;
#else
    (void)driver;
    return 0;
#endif
}

std::vector<ScreenArea> UsableScreens() {
    std::vector<ScreenArea> out;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

Attempt TryCreate(const char* driver, const WindowOptions& options, const OnScreenOptions& onScreen,
                  bool hidden, double& scale) {
    Attempt a;
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        a.error = SDL_GetError();
        return a;
    }
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn straight into the window, 3D views included.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    int width = options.width, height = options.height;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int minWidth = 0, minHeight = 0;
    scale = 1;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    // The offscreen driver has no real screen: its window is exactly the size asked for.
    const char* current = SDL_GetCurrentVideoDriver();
    const bool screenless = current && std::string(current) == "offscreen";
    if (hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    } else if (!screenless) {
        flags |= SDL_WINDOW_RESIZABLE;
        // Where points are pixels (X11) the window grows with the desktop's scale; where the
        // desktop scales itself (Wayland, HiDPI) the drawable already has the extra pixels.
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
        scale = DesktopScale(onScreen.scale, std::getenv("GDK_SCALE"), XftDpi(current), dpi);
        width = static_cast<int>(std::lround(width * scale));
        height = static_cast<int>(std::lround(height * scale));
        minWidth = static_cast<int>(std::lround(kMinimumWindowWidth * scale));
        minHeight = static_cast<int>(std::lround(kMinimumWindowHeight * scale));
        std::vector<ScreenArea> screens = UsableScreens();
        if (!screens.empty()) {
            minWidth = std::min(minWidth, screens.front().width);
            minHeight = std::min(minHeight, screens.front().height);
        }
        if (onScreen.placement) {
            FittedPlacement fit = FitWindowPlacement(*onScreen.placement, screens, minWidth, minHeight);
            width = fit.placement.width;
            height = fit.placement.height;
            if (!fit.centred) {
                x = fit.placement.x;
                y = fit.placement.y;
            }
            if (fit.placement.maximized) flags |= SDL_WINDOW_MAXIMIZED;
        } else if (!screens.empty() && height > screens.front().height * 0.92) {
            // A portrait window taller than the screen is shrunk to fit, keeping its shape.
            const float k = static_cast<float>(screens.front().height) * 0.92f / static_cast<float>(height);
            width = std::max(minWidth, static_cast<int>(static_cast<float>(width) * k));
            height = std::max(minHeight, static_cast<int>(static_cast<float>(height) * k));
        }
    }
    a.asked = {x == SDL_WINDOWPOS_CENTERED ? 0 : x, y == SDL_WINDOWPOS_CENTERED ? 0 : y, width, height,
               false};
    a.window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
    if (a.window && minWidth > 0) SDL_SetWindowMinimumSize(a.window, minWidth, minHeight);
    if (a.window) a.context = SDL_GL_CreateContext(a.window);
    if (!a.window || !a.context) {
        a.error = SDL_GetError();
        if (a.window) SDL_DestroyWindow(a.window);
        a.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return a;
}

} // namespace

struct GlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    std::string driver;
    WindowInput input;
    Uint64 nextFrame = 0;
    // The last event was the window's close (an SDL_QUIT right after it is the same request).
    bool closeAsked = false;
    double scale = 1;
    WindowPlacement normal; // the last unmaximised, windowed place and size

    void KeepNormalPlacement() {
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED |
                                          SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP))
            return;
        SDL_GetWindowPosition(window, &normal.x, &normal.y);
        // A new window's frame goes where it is asked for, and the inside lands below and right of
        // it: keep the frame's corner, or each start moves the window by its title bar.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0)
            normal.x -= left, normal.y -= top;
        SDL_GetWindowSize(window, &normal.width, &normal.height);
    }
};

bool GlWindow::OffscreenDriverChosen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string(driver) == "offscreen";
}

bool GlWindow::DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

void GlWindow::ShowErrorMessage(const std::string& title, const std::string& text) {
    // SDL shows it before (or without) its video start; a failure leaves the standard error line.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

GlWindow::GlWindow(const WindowOptions& options, const OnScreenOptions& onScreen)
    : _impl(std::make_unique<Impl>()) {
    Impl& d = *_impl;
    d.offscreen = options.offscreen || !DisplayAvailable() || OffscreenDriverChosen();
    // Touches are handled as fingers; SDL is not to turn them into mouse events or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The program handles termination signals itself (an unsaved painting is kept first); SDL
    // would turn them into a quit event that only asks.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The class the desktop entry's StartupWMClass names, read when the video driver starts; as
    // variables (SDL reads some of them from the environment only), a user's own setting kept.
    if (!onScreen.appClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", onScreen.appClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", onScreen.appClass.c_str(), 0);
    }

    std::vector<const char*> drivers;
    if (Set("SDL_VIDEODRIVER") && !(options.offscreen && !OffscreenDriverChosen()))
        drivers.push_back(nullptr);
    else if (d.offscreen) {
        drivers.push_back("offscreen");
        if (Set("DISPLAY")) drivers.push_back("x11");
    } else {
        drivers.push_back(nullptr);
    }
    std::string errors;
    SoftwareThreads threads(options.width, options.height);
    for (const char* driver : drivers) {
        Attempt a = TryCreate(driver, options, onScreen, d.offscreen, d.scale);
        if (a.context) {
            d.window = a.window;
            d.context = a.context;
            d.normal = a.asked;
            break;
        }
        errors +=
            std::string(errors.empty() ? "" : "; ") + (driver ? driver : "default driver") + ": " + a.error;
    }
    if (!d.context) {
        throw render::GlError(
            "cannot create an OpenGL 3.3 core context (" + errors +
            "). Without a display the app draws with SDL's offscreen driver, which needs Mesa's EGL "
            "and software renderer (Debian: libegl1-mesa libgl1-mesa-dri); alternatively run it under "
            "xvfb-run.");
    }
    d.driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_GL_MakeCurrent(d.window, d.context);
    if (d.offscreen)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);

    std::vector<uint8_t> icon = engine::AppMark::DrawIcon(64);
    if (SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), 64, 64, 32, 64 * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(d.window, surface);
        SDL_FreeSurface(surface);
    }
    d.KeepNormalPlacement();
    SDL_StartTextInput();
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    d.input.clipboard = [] {
        char* text = SDL_GetClipboardText();
        std::string out = text ? text : "";
        SDL_free(text);
        return out;
    };
    d.input.overInterface = [](engine::Vector2 p) {
        engine::EventSystem* events = engine::EventSystem::Current();
        return events && events->Raycast(p) != nullptr;
    };
}

// The context goes before the window it belongs to, and the subsystem last, matching the one start
// that TryCreate left open.
GlWindow::~GlWindow() {
    Impl& d = *_impl;
    SDL_StopTextInput();
    if (d.context) SDL_GL_DeleteContext(d.context);
    if (d.window) SDL_DestroyWindow(d.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlWindow::Offscreen() const {
    return _impl->offscreen;
}
const std::string& GlWindow::VideoDriver() const {
    return _impl->driver;
}

int GlWindow::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    return w;
}

int GlWindow::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    return h;
}

void GlWindow::SyncScreenSize(engine::Engine& engine, render::GlRenderer* renderer) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_impl->window, &w, &h);
    // An empty drawable keeps the engine's last screen size, so code that divides by it does not
    // meet a zero. The renderer is still told the real size.
    if (w > 0 && h > 0) {
        engine.app().screenWidth = w;
        engine.app().screenHeight = h;
    }
    if (renderer) renderer->DrawIntoWindow(w, h);
}

void GlWindow::WaitForEvent(double seconds) {
    // Written as a negation so that NaN returns at once too.
    if (!(seconds > 0)) return;
    // A wait of 2 seconds sleeps 250 ms and returns early, so the caller has to check the time
    // again.
    if (_impl->offscreen || _impl->driver == "offscreen") {
        // SDL's offscreen driver has no event wait of its own (SDL would poll every millisecond)
        // and no input: a plain sleep, in slices so that a quit request is still seen.
        SDL_Delay(static_cast<Uint32>(std::ceil(std::min(seconds, 0.25) * 1000)));
        return;
    }
    // From a day upwards the wait has no limit, which also keeps infinity out of the cast to int.
    // Shorter waits round up to at least 1 ms, so a tiny remainder does not become a busy loop.
    if (seconds >= 24.0 * 3600)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(seconds * 1000))));
}

void GlWindow::Wake() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

bool GlWindow::PumpEvents(engine::Engine& engine) {
    Impl& d = *_impl;
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(d.window, &ww, &wh);
    SDL_GL_GetDrawableSize(d.window, &dw, &dh);
    d.input.SetSizes(ww, wh, dw, dh);
    engine::InputState& input = engine.input();
    d.input.BeginFrame(input);
    SDL_Event e;
    bool any = false;
    while (SDL_PollEvent(&e)) {
        any = true;
        const bool afterClose = d.closeAsked;
        d.closeAsked = false;
        // The close button, the session's end and Ctrl+Q ask the app, which may keep running to
        // ask the user first (an unsaved painting).
        bool ctrlQ = e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_q && !e.key.repeat &&
                     (e.key.keysym.mod & KMOD_CTRL) && !(e.key.keysym.mod & (KMOD_ALT | KMOD_SHIFT));
        if (e.type == SDL_QUIT || ctrlQ ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // One click on the close button of the last window brings both events: one question.
            if (!(e.type == SDL_QUIT && afterClose)) engine::Application::RequestQuit();
            d.closeAsked = e.type == SDL_WINDOWEVENT;
            continue;
        }
        if (e.type == SDL_USEREVENT) continue; // WakeUp: only ends the wait
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            d.KeepNormalPlacement();
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !(e.key.keysym.mod & KMOD_CTRL)) {
            if (!e.key.repeat) ToggleFullscreen();
            continue;
        }
        if (e.type == SDL_DROPFILE) {
            std::string path = e.drop.file ? e.drop.file : "";
            SDL_free(e.drop.file);
            if (onFileDropped && !path.empty()) onFileDropped(path);
            continue;
        }
        d.input.Handle(e, input);
    }
    d.input.EndFrame(input);
    return any;
}

void GlWindow::Present(render::GlRenderer& renderer) {
    renderer.PresentTo(DrawableWidth(), DrawableHeight());
    SDL_GL_SwapWindow(_impl->window);
    renderer.Swapped();
}

WindowPlacement GlWindow::Placement() const {
    WindowPlacement p = _impl->normal;
    p.maximized = (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_MAXIMIZED) != 0;
    return p;
}

std::string GlWindow::ParentWindowId() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(_impl->window, &info)) return "";
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.window) {
        char id[32];
        std::snprintf(id, sizeof id, "x11:%lx", static_cast<unsigned long>(info.info.x11.window));
        return id;
    }
#endif
    return "";
}

double GlWindow::Scale() const {
    return _impl->scale;
}

void GlWindow::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(_impl->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GlWindow::WakeUp() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void GlWindow::Raise() {
    if (SDL_GetWindowFlags(_impl->window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(_impl->window);
    SDL_RaiseWindow(_impl->window);
}

bool GlWindow::SetClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

std::string GlWindow::ClipboardText() {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool GlWindow::SetPrimarySelectionText(const std::string& text) {
    return SDL_SetPrimarySelectionText(text.c_str()) == 0;
}

std::string GlWindow::PrimarySelectionText() {
    char* text = SDL_GetPrimarySelectionText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void GlWindow::ApplySleepTimeout(int sleepTimeout) {
    bool neverSleep = sleepTimeout == engine::SleepTimeout::NeverSleep;
    // Nothing to do when the screen saver is already in the wanted state: off for never sleeping,
    // on otherwise.
    if (neverSleep == (SDL_IsScreenSaverEnabled() == SDL_FALSE)) return;
    if (neverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void GlWindow::PaceFrame(int targetFrameRate) {
    Impl& d = *_impl;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // In counter ticks: at 1,000,000 ticks a second and 60 frames, a period is 16,666 ticks.
    const Uint64 period = frequency / static_cast<Uint64>(targetFrameRate > 0 ? targetFrameRate : 60);
    Uint64 now = SDL_GetPerformanceCounter();
    // A first frame, or one more than a period late, restarts the schedule from now; otherwise a
    // long stall would be followed by a burst of frames without any sleep.
    if (d.nextFrame == 0 || now > d.nextFrame + period) d.nextFrame = now;
    if (d.nextFrame > now) SDL_Delay(static_cast<Uint32>((d.nextFrame - now) * 1000 / frequency));
    // Counting from the due time and not from now keeps small oversleeps from adding up.
    d.nextFrame += period;
}

} // namespace windowing
