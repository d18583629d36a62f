#include "programs/skinshelf/WindowLoop.h"

#include "platform/engine/Application.h"
#include "platform/engine/Clipboard.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/player/ScriptRunner.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/desktop/DesktopGallery.h"
#include "platform/services/desktop/DesktopShareSheet.h"
#include "platform/window/GlWindow.h"
#include "programs/skinshelf/App.h"
#include "programs/skinshelf/WindowScreenshot.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>

int RunWindowed(const AppOptions& options) {
    windowing::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.offscreen = options.offscreen;
    windowing::GlWindow window(windowOptions);
    render::GlRenderer renderer;
    engine::Engine engine;
    engine.SetRenderer(&renderer);
    App app(engine, options);
    // The screen is the window's drawable, whatever size the options asked for.
    window.SyncScreenSize(engine);

    // A picture dropped on the window answers the gallery's pick, or starts an import.
    window.onFileDropped = [&app](const std::string& path) {
        if (!app.Gallery().Drop(path)) engine::Debug::Log("Dropped file not taken: " + path);
    };

    app.ShareSheet().SetClipboard(
        [](const std::string& text) { return windowing::GlWindow::SetClipboardText(text); });
    engine::Clipboard::SetBackend([] { return windowing::GlWindow::ClipboardText(); },
                                  [](const std::string& text) { return windowing::GlWindow::SetClipboardText(text); });

    std::optional<player::ScriptRunner> script;
    if (!options.script.empty()) {
        script.emplace(player::ScriptRunner::FromFile(options.script));
        script->screenshot = [&renderer](const std::string& file) { WriteScreenshot(renderer, file); };
    }

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine::Application::IsQuitRequested()) {
        window.PumpEvents(engine);
        window.SyncScreenSize(engine);
        if (engine::Application::IsQuitRequested()) break;
        auto now = Clock::now();
        // A stall (a dragged window, a debugger) counts as a tenth of a second at most.
        double elapsed = std::min(0.1, std::chrono::duration<double>(now - last).count());
        last = now;

        if (script) script->BeforeFrame(engine);
        if (script && script->Done()) break;
        engine.Step(elapsed);
        if (script) script->AfterFrame(engine);
        window.Present(renderer);
        window.ApplySleepTimeout(engine::Screen::SleepTimeoutValue());
        if (script && script->Done()) break;
        window.PaceFrame(engine::Application::TargetFrameRate());
    }
    engine.SetRenderer(nullptr);
    if (script && script->Failed()) {
        std::cerr << script->Error() << '\n';
        return 1;
    }
    return 0;
}
